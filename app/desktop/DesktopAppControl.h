#pragma once

#include "platform/services/AppControl.h"

#include <QCoreApplication>

class DesktopAppControl : public AppControl
{
public:
    void quit() override { QCoreApplication::quit(); }
};
