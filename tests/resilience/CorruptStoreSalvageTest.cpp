#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "state/SceneNames.h"
#include "teams/TeamBook.h"
#include "tests/support/SceneTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int matchesWritten = 30;
constexpr int eventsEach = 20;
constexpr qint64 pageSize = 4096;

// A history of finished matches on a store file, then one page in its middle overwritten, as a
// failing card would leave it: the file no longer passes its check, yet most of it still reads.
class CorruptStoreSalvageTest : public SceneTest
{
protected:
    void SetUp() override
    {
        {
            RecordingLog log;
            SqliteSettings store(path(), log);
            Journal journal(store.journal());
            for (int match = 1; match <= matchesWritten; ++match) {
                const qint64 id = journal.begin({{"team1", QStringLiteral("A%1").arg(match)}});
                for (int event = 0; event < eventsEach; ++event)
                    journal.append("point", {{"team", 1 + event % 2}, {"note", QString(200, 'n')}});
                journal.close(id, JournalState::finished);
                store.commit();
            }
        }
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 40 * pageSize);
        file.seek((file.size() / pageSize) * 2 / 3 * pageSize);
        file.write(QByteArray(pageSize, '\x5a'));
        file.close();
        QFile damaged(path());
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        damagedBytes = damaged.readAll();
    }
    QString path() const { return folder.filePath("store.sqlite"); }
    void startApp()
    {
        makeDriver(SceneName::Splash, path());
        run(*driver, "start");
        run(*driver, "wait 6.2");
    }

    QTemporaryDir folder;
    QByteArray damagedBytes;
};

// The same file, whose first rows are two saved teams and the boards' messages waiting for the
// broker (the third sent, so the numbers given run past the rows left).
class CorruptStoreWithTeamsTest : public CorruptStoreSalvageTest
{
protected:
    void SetUp() override
    {
        {
            RecordingLog log;
            SqliteSettings store(path(), log);
            TeamBook book(store.teams());
            for (const char *name : {"EAGLES", "HAWKS"}) {
                SavedTeam team;
                team.name = name;
                team.code = QString(name).left(3);
                ASSERT_TRUE(std::holds_alternative<qint64>(book.save(team)));
            }
            for (const char *payload : {"first", "second", "third"})
                store.boardQueue().append("court/1/event", payload);
            store.boardQueue().remove(3);
        }
        CorruptStoreSalvageTest::SetUp();
    }
};

// The same file, whose boards' messages were all sent before it was damaged.
class CorruptStoreAllSentTest : public CorruptStoreSalvageTest
{
protected:
    void SetUp() override
    {
        {
            RecordingLog log;
            SqliteSettings store(path(), log);
            for (const char *payload : {"first", "second"})
                store.boardQueue().append("court/1/event", payload);
            store.boardQueue().removeOldest(2);
        }
        CorruptStoreSalvageTest::SetUp();
    }
};

} // namespace

TEST_F(CorruptStoreSalvageTest, WhatStillReadsIsSavedIntoTheNewStoreAndTheScorerIsToldWhere)
{
    startApp();
    const QStringList aside = QDir(folder.path())
                                  .entryList({"store.sqlite.corrupt-*"})
                                  .filter(QRegularExpression("-\\d{6}$"));
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damagedBytes) << "the damaged file is kept as it was";

    ASSERT_TRUE(visible("storeNotice.noticeScreen"));
    const QString notice = text("storeNotice.noticeText");
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(folder.filePath(aside.first()))))
        << notice.toStdString();
    const QRegularExpressionMatch counts =
        QRegularExpression("Saved from it: (\\d+) matches with (\\d+) events").match(notice);
    ASSERT_TRUE(counts.hasMatch()) << notice.toStdString();
    const int matchesSaved = counts.captured(1).toInt();
    const int eventsSaved = counts.captured(2).toInt();
    std::printf("salvaged %d of %d matches, %d of %d events\n", matchesSaved, matchesWritten,
                eventsSaved, matchesWritten * eventsEach);
    // One page lost takes the rows it held, and those only.
    EXPECT_GE(matchesSaved, matchesWritten - 1);
    EXPECT_GE(eventsSaved, matchesWritten * eventsEach * 3 / 4);

    const QJsonArray matches = run(*driver, "matches")["matches"].toArray();
    EXPECT_EQ(matches.size(), matchesSaved);
    tapAndWait("noticeOkClick");
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));

    // The new store holds every row saved, and is sound: the next start tells nothing.
    driver.reset();
    {
        RecordingLog log;
        SqliteSettings reopened(path(), log);
        int events = 0;
        for (const JournalMatch &match : reopened.journal().matches(0, matchesWritten))
            events += static_cast<int>(reopened.journal().events(match.id).size());
        EXPECT_EQ(events, eventsSaved);
        EXPECT_EQ(reopened.openingNotice(), "");
    }
    startApp();
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));
    EXPECT_EQ(run(*driver, "matches")["matches"].toArray().size(), matchesSaved);
}

TEST_F(CorruptStoreWithTeamsTest, TheSavedTeamsAndTheBoardsMessagesComeBackToo)
{
    startApp();
    ASSERT_TRUE(visible("storeNotice.noticeScreen"));
    QStringList names;
    for (const QJsonValue team : run(*driver, "teams")["teams"].toArray())
        names.append(team["name"].toString());
    EXPECT_EQ(names, QStringList({"EAGLES", "HAWKS"}));
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saved 2 rows of saved_teams"), 1);
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saved 2 rows of board_outbox"), 1);

    driver.reset();
    RecordingLog log;
    SqliteSettings reopened(path(), log);
    ASSERT_EQ(reopened.teams().rows().size(), 2u);
    EXPECT_EQ(TeamBook(reopened.teams()).teams().front().code, "EAG");
    const std::vector<BoardMessage> &waiting = reopened.boardQueue().messages();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].seq, 1);
    EXPECT_EQ(waiting[0].payload, "first");
    EXPECT_EQ(waiting[1].payload, "second");
    EXPECT_EQ(reopened.boardQueue().append("court/1/event", "fourth"), 4)
        << "no number the damaged file gave is given again";
}

TEST_F(CorruptStoreAllSentTest, NoNumberTheBoardsHadIsGivenAgain)
{
    startApp();
    driver.reset();
    RecordingLog log;
    SqliteSettings reopened(path(), log);
    EXPECT_TRUE(reopened.boardQueue().messages().empty());
    EXPECT_EQ(reopened.boardQueue().append("court/1/event", "third"), 3);
}
