#pragma once

#include <QFuture>
#include <QImage>
#include <QString>

// How writing a screenshot ended: the file is complete, or it was not written at all.
struct SavedFile
{
    QString path;
    qint64 bytes = 0;
    QString error; // empty when the file is complete
    bool isComplete() const { return error.isEmpty(); }
};

// Encodes a captured screen as PNG and writes it away from the UI thread, so that a share never
// freezes a frame; the file is replaced whole or not at all.
class ScreenshotFiles
{
public:
    virtual ~ScreenshotFiles() = default;
    virtual QFuture<SavedFile> savePng(const QImage &image, const QString &path) = 0;
};
