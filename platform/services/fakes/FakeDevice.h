#pragma once

#include "platform/services/Device.h"

class FakeDevice : public Device
{
public:
    explicit FakeDevice(QString cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}
    bool isDesktopPreview() const override { return desktopPreview; }
    QString cacheFolder() const override { return cacheFolder_; }
    bool desktopPreview = true;

private:
    QString cacheFolder_;
};
