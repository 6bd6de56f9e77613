#pragma once

#include "platform/services/TextCase.h"

#include <QLocale>

class DesktopTextCase : public TextCase
{
public:
    QString toUpper(const QString &text) const override { return QLocale::system().toUpper(text); }
};
