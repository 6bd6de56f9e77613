#include "platform/services/PngFile.h"

#include "platform/services/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

SavedFile writePngFile(const QImage &image, const QString &path)
{
    // Encoded in memory first: the encoder then never meets a failing disk, whose write errors
    // it handles by jumping out and leaking its row buffer.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {path, 0, writer.errorString()};
    return writeWholeFile(png, path);
}

QFuture<SavedFile> ThreadedScreenshotFiles::savePng(const QImage &image, const QString &path)
{
    // The image is shared, not copied: the task keeps it alive after the capture is released.
    return QtConcurrent::run([image, path] { return writePngFile(image, path); });
}
