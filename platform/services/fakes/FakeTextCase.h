#pragma once

#include "platform/services/TextCase.h"

#include <QLocale>

// Upper-cases by a locale the test chooses (English unless told otherwise).
class FakeTextCase : public TextCase
{
public:
    QString toUpper(const QString &text) const override { return locale.toUpper(text); }
    QLocale locale{QLocale::English, QLocale::UnitedStates};
};
