#pragma once

#include "platform/services/SavedFile.h"

#include <QFuture>
#include <QImage>
#include <QString>

// Encodes a captured screen as PNG and writes it away from the UI thread, so that a share never
// freezes a frame; the file is replaced whole or not at all.
class ScreenshotFiles
{
public:
    virtual ~ScreenshotFiles() = default;
    virtual QFuture<SavedFile> savePng(const QImage &image, const QString &path) = 0;
};
