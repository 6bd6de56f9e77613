#pragma once

#include "platform/services/Device.h"

#include <QStandardPaths>

// The desktop is a preview of the phone app.
class DesktopDevice : public Device
{
public:
    bool isDesktopPreview() const override { return true; }
    QString cacheFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    QString documentsFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
};
