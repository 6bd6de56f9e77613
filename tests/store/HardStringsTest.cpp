#include "tests/support/QtPrinters.h"
#include "tests/store/StoreKinds.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The shared list of hard inputs: one JSON object a line, after a leading comment line.
QStringList hardStrings(QFile &file)
{
    QStringList texts;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        QJsonParseError error;
        const QJsonDocument entry = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.left(80).toStdString();
        texts.append(entry.object().value(QLatin1String("text")).toString());
    }
    return texts;
}

QString keyFor(qsizetype index)
{
    return QStringLiteral("hard%1").arg(index);
}

void expectHolds(const Settings &store, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(store.getString(keyFor(i)), texts[i]) << "entry " << i;
}

class HardStrings : public testing::TestWithParam<StoreKind>
{
};

TEST_P(HardStrings, EveryTextComesBackExactlyAlsoAfterReopening)
{
    QFile file(QStringLiteral(RALLYMARK_HARD_STRINGS));
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no list of hard strings at " RALLYMARK_HARD_STRINGS;
    const QStringList texts = hardStrings(file);
    ASSERT_FALSE(texts.isEmpty());

    const auto harness = GetParam().make();
    for (qsizetype i = 0; i < texts.size(); ++i)
        harness->store().setString(keyFor(i), texts[i]);
    expectHolds(harness->store(), texts);
    if (!harness->reopen())
        return;
    SCOPED_TRACE("after reopening");
    expectHolds(harness->store(), texts);
}

INSTANTIATE_TEST_SUITE_P(, HardStrings, testing::ValuesIn(storeKinds()),
                         [](const auto &info) { return info.param.name; });

} // namespace
