/*
 * Reads a file line by line and collects the "text" value of each JSON object, passing over blank
 * lines and // comments.
 */
#include "tests/soak/HardStrings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QStringList readHardStrings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        // A line that is no JSON object is skipped; an object without a text still adds an empty
        // string.
        const QJsonDocument entry = QJsonDocument::fromJson(line);
        if (entry.isObject())
            texts.append(entry.object().value(QLatin1String("text")).toString());
    }
    return texts;
}
