#include "platform/services/PngFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

SavedFile writePngFile(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {path, 0, file.errorString()};
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return {path, 0, writer.errorString()};
    }
    const qint64 bytes = file.size();
    if (!file.commit())
        return {path, 0, file.errorString()};
    return {path, bytes, {}};
}

QFuture<SavedFile> ThreadedScreenshotFiles::savePng(const QImage &image, const QString &path)
{
    // The image is shared, not copied: the task keeps it alive after the capture is released.
    return QtConcurrent::run([image, path] { return writePngFile(image, path); });
}
