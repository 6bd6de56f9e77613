#pragma once

#include <QString>

// What kind of machine the app runs on, where it may keep temporary files and where the user's
// own files go.
class Device
{
public:
    virtual ~Device() = default;
    // True on a desktop preview, where requests that only a phone can serve are skipped.
    virtual bool isDesktopPreview() const = 0;
    virtual QString cacheFolder() const = 0;
    // The exported scoresheets' folder.
    virtual QString documentsFolder() const = 0;
};
