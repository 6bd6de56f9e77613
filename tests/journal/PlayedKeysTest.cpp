#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "state/SceneNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The match keys of whole matches played from a seed, every few steps and at the end, as the
// fixture holds them. Set RALLYMARK_WRITE_PLAYED_KEYS to write the fixture afresh instead of
// checking against it, after a change meant to change the keys.
constexpr int stepsBetweenPictures = 20;
constexpr std::uint32_t seeds[] = {7, 20261226};

QString caseKey(const MatchFormat &format, std::uint32_t seed)
{
    return QString::fromStdString(formatName(format)) + u'/' + QString::number(seed);
}

QJsonArray playedKeys(const MatchFormat &format, std::uint32_t seed)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, format);
    MatchPlayer player(seed, [&driver]() -> SceneDriver & { return driver; });
    QJsonArray pictures;
    for (int step = 1; player.step(); ++step) {
        if (step % stepsBetweenPictures == 0)
            pictures.append(run(driver, "store")["keys"].toObject());
    }
    pictures.append(run(driver, "store")["keys"].toObject());
    return pictures;
}

QJsonObject fixture()
{
    QFile file(QStringLiteral(PLAYED_KEYS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

TEST(PlayedKeys, WholeMatchesFromTheirSeedsWriteTheKeysTheFixtureHolds)
{
    QJsonObject played;
    for (const MatchFormat &format : everyFormat) {
        for (const std::uint32_t seed : seeds)
            played.insert(caseKey(format, seed), playedKeys(format, seed));
    }
    if (qEnvironmentVariableIsSet("RALLYMARK_WRITE_PLAYED_KEYS")) {
        QFile file(QStringLiteral(PLAYED_KEYS));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(played).toJson(QJsonDocument::Indented));
        return;
    }
    const QJsonObject expected = fixture();
    ASSERT_EQ(expected.size(), played.size()) << "the fixture " PLAYED_KEYS " reads";
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QJsonArray actual = played.value(it.key()).toArray();
        const QJsonArray pictures = it.value().toArray();
        ASSERT_EQ(actual.size(), pictures.size()) << it.key().toStdString();
        for (qsizetype picture = 0; picture < pictures.size(); ++picture)
            EXPECT_EQ(actual[picture].toObject(), pictures[picture].toObject())
                << it.key().toStdString() << ", picture " << picture;
    }
}
