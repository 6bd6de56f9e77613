#pragma once

#include "platform/services/Log.h"

#include <QDebug>

class DesktopLog : public Log
{
public:
    void line(const QString &text) override { qInfo().noquote() << text; }
};
