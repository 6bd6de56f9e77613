#pragma once

#include "platform/services/ScreenshotFiles.h"

// Encodes the image as PNG into the file at `path` through QSaveFile: a failure (a full disk, a
// folder that cannot be written) leaves any earlier file as it was and says why.
SavedFile writePngFile(const QImage &image, const QString &path);

// The screenshot files of the app: PNG encoding and writing on Qt's thread pool.
class ThreadedScreenshotFiles : public ScreenshotFiles
{
public:
    QFuture<SavedFile> savePng(const QImage &image, const QString &path) override;
};
