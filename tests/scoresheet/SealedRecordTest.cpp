#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/support/HardStrings.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The export's lines, and the index of the line of event `seq` (one event a line, at the end).
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    return bytes.split('\n');
}

qsizetype lineOfEvent(const QList<QByteArray> &lines, int seq)
{
    const QByteArray start = "        {\"body\":";
    const QByteArray number = ",\"seq\":" + QByteArray::number(seq) + "}";
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].startsWith(start) &&
            (lines[index].endsWith(number) || lines[index].endsWith(number + ",")))
            return index;
    }
    return -1;
}

// The first point's event: the one a changed score is made in.
int firstPoint(const QJsonArray &journal)
{
    for (const QJsonValue &event : journal)
        if (event["kind"] == "point")
            return event["seq"].toInt();
    return 0;
}

class SealedRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::Splash);
        openMatch(*driver, MatchSetUp{});
        for (const QString button : {"addTeam1", "addTeam2"})
            tapAndWait(*driver, button, "0.4");
        tapAndWait(*driver, "gamePlayManager.tOut1Team1", "31");
        tapAndWait(*driver, "addTeam1", "0.4");
        tapAndWait(*driver, "lessTeam1", "0.4");
        tapAndWait(*driver, "addTeam2", "0.4");
        ASSERT_TRUE(run(*driver, "export json " + sheet)["ok"].toBool());
        journal = run(*driver, "journal")["events"].toArray();
    }

    QJsonObject verify(const QByteArray &bytes)
    {
        const QString copy = folder.filePath("copy.json");
        write(copy, bytes);
        return driver->execute("verify " + copy);
    }

    QTemporaryDir folder;
    const QString sheet = folder.filePath("sheet.json");
    std::unique_ptr<SceneDriver> driver;
    QJsonArray journal;
};

} // namespace

TEST_F(SealedRecordTest, AnUntouchedExportHoldsItsChainToTheJournalsLastEvent)
{
    const QJsonObject answer = run(*driver, "verify " + sheet);
    EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
    EXPECT_EQ(answer["match"].toInteger(), run(*driver, "journal")["match"].toInteger());
    EXPECT_EQ(answer["events"].toInt(), journal.size());
    EXPECT_EQ(answer["hash"].toString().size(), 64);
    EXPECT_EQ(answer["hash"], journal.last()["hash"]) << "the journal's own last hash";
}

TEST(SealedRecordNamesTest, HardNamesKeepTheirSeal)
{
    const QTemporaryDir folder;
    const QStringList names = hardStrings();
    for (qsizetype index = 0; index + 1 < names.size(); index += 2) {
        auto driver = driverOn(SceneName::Splash);
        openMatch(*driver, {1, 25}, names[index], names[index + 1]);
        tapAndWait(*driver, "addTeam1", "0.4");
        const QString sheet = folder.filePath("names.json");
        run(*driver, "export json " + sheet);
        const QJsonObject answer = driver->execute("verify " + sheet);
        EXPECT_TRUE(answer["ok"].toBool())
            << index << ": " << answer["error"].toString().toStdString();
    }
}

TEST_F(SealedRecordTest, EachChangeOfTheExportFailsNamingTheFirstBadEvent)
{
    const QByteArray original = contentOf(sheet);
    const int point = firstPoint(journal);
    ASSERT_GT(point, 1);
    const int last = static_cast<int>(journal.size());
    struct Case
    {
        const char *name;
        std::function<QByteArray(QList<QByteArray>)> change;
        int firstBad; // 0: the fault is in no event
    };
    const auto joined = [](const QList<QByteArray> &lines) { return lines.join('\n'); };
    const Case cases[] = {
        {"a changed score",
         [&](QList<QByteArray> lines) {
             QByteArray &line = lines[lineOfEvent(lines, point)];
             line.replace("\"scoreA\":1", "\"scoreA\":2");
             return joined(lines);
         },
         point},
        {"a removed event",
         [&](QList<QByteArray> lines) {
             lines.removeAt(lineOfEvent(lines, point));
             return joined(lines);
         },
         point},
        {"a reordered pair",
         [&](QList<QByteArray> lines) {
             lines.swapItemsAt(lineOfEvent(lines, point), lineOfEvent(lines, point + 1));
             return joined(lines);
         },
         point},
        {"a changed hash",
         [&](QList<QByteArray> lines) {
             QByteArray &line = lines[lineOfEvent(lines, point + 1)];
             const qsizetype at = line.indexOf("\"hash\":\"") + 8;
             line[at] = line[at] == 'a' ? 'b' : 'a';
             return joined(lines);
         },
         point + 1},
        {"a truncated file",
         [&](QList<QByteArray> lines) {
             QByteArray &line = lines[lineOfEvent(lines, last - 1)];
             line.truncate(line.size() / 2);
             return joined(lines.mid(0, lineOfEvent(lines, last - 2) + 2));
         },
         last - 1},
        {"a changed set score",
         [&](QList<QByteArray> lines) {
             for (QByteArray &line : lines) {
                 if (line.startsWith("            \"scoreA\":")) {
                     line = "            \"scoreA\": 9,";
                     break;
                 }
             }
             return joined(lines);
         },
         0},
    };
    for (const Case &change : cases) {
        const QByteArray changed = change.change(linesOf(original));
        ASSERT_NE(changed, original) << change.name;
        const QJsonObject answer = verify(changed);
        EXPECT_FALSE(answer["ok"].toBool()) << change.name;
        EXPECT_EQ(answer["event"].toInt(), change.firstBad)
            << change.name << ": " << answer["error"].toString().toStdString();
        EXPECT_FALSE(answer["error"].toString().isEmpty()) << change.name;
    }
}

TEST_F(SealedRecordTest, WhatIsNoScoresheetIsRefusedQuietly)
{
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("{}"), QByteArray("not json"), QByteArray("\0\xff", 2)}) {
        const QJsonObject answer = verify(bytes);
        EXPECT_FALSE(answer["ok"].toBool());
        EXPECT_FALSE(answer["error"].toString().isEmpty());
    }
    EXPECT_FALSE(driver->execute("verify " + folder.path())["ok"].toBool()) << "a folder";
    EXPECT_FALSE(driver->execute("verify " + folder.filePath("none.json"))["ok"].toBool());
    EXPECT_FALSE(driver->execute("verify")["ok"].toBool());
}

// A store of the release before the chain: its events are chained when it opens, marked so, and
// the match goes on chained from there.
TEST(SealedRecordMigrationTest, AJournalKeptBeforeTheChainIsChainedLaterAndGoesOn)
{
    const QTemporaryDir folder;
    const QString store = folder.filePath("settings.sqlite");
    beginMatchOn(store, {"addTeam1", "addTeam2"});
    {
        sqlite3 *connection = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &connection), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(connection, "DROP TABLE journal_hashes; PRAGMA user_version = 4",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }
    {
        RecordingLog log;
        SqliteSettings settings(store, log);
        const std::vector<JournalEntry> events = settings.journal().events(1);
        ASSERT_FALSE(events.empty());
        for (const JournalEntry &event : events) {
            EXPECT_EQ(event.hash.size(), 64) << event.seq;
            EXPECT_TRUE(event.chainedLater) << event.seq;
        }
    }
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, store});
    run(driver, "start");
    run(driver, "wait 6.2");
    run(driver, "tap resumeMatchClick");
    run(driver, "wait 1");
    tapAndWait(driver, "addTeam1", "0.4");
    const QString sheet = folder.filePath("sheet.json");
    ASSERT_TRUE(run(driver, "export json " + sheet)["ok"].toBool());
    const QJsonObject answer = run(driver, "verify " + sheet);
    EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
    const QJsonArray events = run(driver, "journal")["events"].toArray();
    EXPECT_EQ(answer["events"].toInt(), events.size());
    EXPECT_FALSE(events.last()["chainedLater"].toBool()) << "a new event is chained as it comes";
    EXPECT_TRUE(events.first()["chainedLater"].toBool());
}
