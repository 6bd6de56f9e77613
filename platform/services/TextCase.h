#pragma once

#include <QString>

// Upper-casing by the case rules of the device's language ("i" is "İ" in Turkish).
class TextCase
{
public:
    virtual ~TextCase() = default;
    virtual QString toUpper(const QString &text) const = 0;
};
