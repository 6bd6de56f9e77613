#pragma once

#include "platform/services/Device.h"

class FakeDevice : public Device
{
public:
    explicit FakeDevice(QString cacheFolder)
        : documents(cacheFolder + QStringLiteral("/Documents")),
          cacheFolder_(std::move(cacheFolder))
    {
    }
    bool isDesktopPreview() const override { return desktopPreview; }
    QString cacheFolder() const override { return cacheFolder_; }
    QString documentsFolder() const override { return documents; }
    bool desktopPreview = true;
    QString documents;

private:
    QString cacheFolder_;
};
