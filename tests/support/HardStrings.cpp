#include "tests/support/HardStrings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

QStringList hardStrings()
{
    QFile file(QStringLiteral(RALLYMARK_HARD_STRINGS));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the hard strings cannot be read from " RALLYMARK_HARD_STRINGS;
        return {};
    }
    QStringList texts;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        const QJsonDocument entry = QJsonDocument::fromJson(line);
        if (!entry.isObject()) {
            ADD_FAILURE() << "not a JSON object in the hard strings: "
                          << line.left(80).toStdString();
            continue;
        }
        texts.append(entry.object().value(QLatin1String("text")).toString());
    }
    return texts;
}
