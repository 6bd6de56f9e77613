#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "match/MatchProjection.h"
#include "platform/store/Journal.h"
#include "state/SceneNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The match keys of whole matches played from a seed, every few steps and at the end, as the
// fixture holds them; the fold of the match's journal gives the same keys. Set
// RALLYMARK_WRITE_PLAYED_KEYS to write the fixture afresh instead of checking against it, after a
// change meant to change the keys.
constexpr int stepsBetweenPictures = 20;
constexpr std::uint32_t seeds[] = {7, 20261226};

QString caseKey(const MatchFormat &format, std::uint32_t seed)
{
    return QString::fromStdString(formatName(format)) + u'/' + QString::number(seed);
}

// The keys as the store holds them, and as the fold of the match's journal gives them.
struct Pictures
{
    QJsonArray stored;
    QJsonArray folded;
};

void takePicture(Pictures &pictures, SceneDriver &driver)
{
    pictures.stored.append(run(driver, "store")["keys"].toObject());
    const JournalBackend &journal = driver.journal().backend();
    pictures.folded.append(
        QJsonObject::fromVariantMap(matchKeysOf(foldMatch(journal.events(journal.lastMatchId())))));
}

Pictures playedKeys(const MatchFormat &format, std::uint32_t seed)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, format);
    MatchPlayer player(seed, [&driver]() -> SceneDriver & { return driver; });
    Pictures pictures;
    for (int step = 1; player.step(); ++step) {
        if (step % stepsBetweenPictures == 0)
            takePicture(pictures, driver);
    }
    takePicture(pictures, driver);
    return pictures;
}

// A key the match never wrote reads as its default (0 or empty); the fold gives it so.
bool agrees(const QJsonObject &stored, const QString &key, const QJsonValue &folded)
{
    if (stored.contains(key))
        return stored.value(key) == folded;
    return folded == QJsonValue(0) || folded == QJsonValue(QString());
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
    QJsonObject folded;
    for (const MatchFormat &format : everyFormat) {
        for (const std::uint32_t seed : seeds) {
            const Pictures pictures = playedKeys(format, seed);
            played.insert(caseKey(format, seed), pictures.stored);
            folded.insert(caseKey(format, seed), pictures.folded);
        }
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
        const QJsonArray fromJournal = folded.value(it.key()).toArray();
        for (qsizetype picture = 0; picture < pictures.size(); ++picture) {
            const QJsonObject keys = pictures[picture].toObject();
            EXPECT_EQ(actual[picture].toObject(), keys)
                << it.key().toStdString() << ", picture " << picture;
            const QJsonObject foldedKeys = fromJournal[picture].toObject();
            for (auto key = foldedKeys.begin(); key != foldedKeys.end(); ++key)
                EXPECT_TRUE(agrees(keys, key.key(), key.value()))
                    << it.key().toStdString() << ", picture " << picture << ", key "
                    << key.key().toStdString();
            for (auto key = keys.begin(); key != keys.end(); ++key)
                EXPECT_TRUE(foldedKeys.contains(key.key()))
                    << it.key().toStdString() << ", picture " << picture << ", key "
                    << key.key().toStdString();
        }
    }
}
