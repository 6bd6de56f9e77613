#pragma once

#include "platform/services/WebOpener.h"

#include <QDesktopServices>

class DesktopWebOpener : public WebOpener
{
public:
    void open(const QUrl &address) override { QDesktopServices::openUrl(address); }
};
