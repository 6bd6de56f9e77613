#include "platform/services/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

SavedFile writeWholeFile(const QByteArray &bytes, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {path, 0, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {path, 0, error};
    }
    if (!file.commit())
        return {path, 0, file.errorString()};
    return {path, bytes.size(), {}};
}
