#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "state/PreferenceKeys.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

class ReleaseStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(RELEASE_STORE, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    int pragma(const char *sql)
    {
        sqlite3 *connection = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &connection);
        int value = -1;
        sqlite3_exec(
            connection, sql,
            [](void *out, int, char **values, char **) {
                *static_cast<int *>(out) = std::atoi(values[0]);
                return 0;
            },
            &value, nullptr);
        sqlite3_close(connection);
        return value;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("settings.sqlite");
    RecordingLog log;
};

} // namespace

TEST_F(ReleaseStoreTest, AFileOfTheFirstReleaseKeepsItsKeysAndGainsAnEmptyJournal)
{
    ASSERT_EQ(pragma("PRAGMA user_version"), 0);
    {
        SqliteSettings store(path, log);
        EXPECT_EQ(store.keys().size(), 22u);
        EXPECT_EQ(store.getString("Team1Name"), "Eagles");
        EXPECT_EQ(store.getInt("TeamAScore"), 2);
        EXPECT_EQ(store.journal().lastMatchId(), 0);
        EXPECT_TRUE(store.journal().matches(0, 10).empty());
    }
    EXPECT_EQ(pragma("PRAGMA user_version"), 6);
    EXPECT_EQ(pragma("SELECT count(*) FROM journal_events"), 0);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

TEST_F(ReleaseStoreTest, TheJournalIsKeptInTheSameCommitAsTheKeysAndReadBackExactly)
{
    // A lone surrogate and a right-to-left letter, which a UTF-8 form would not keep.
    const QString name = QString(QChar(0xd800)) + QStringLiteral(" lone ") + QChar(0x05d0);
    {
        SqliteSettings store(path, log);
        Journal journal(store.journal());
        const qint64 match = journal.begin({{"team1", name}});
        journal.append("point", {{"team", 1}, {"scoreA", 1}});
        store.setInt("TeamAScore", 3);
        EXPECT_EQ(store.journal().events(match).size(), 1u) << "visible before the commit";
        EXPECT_EQ(store.journal().matches(0, 5).size(), 1u);
        store.commit();
        journal.append("takeBack", {{"team", 1}});
    }
    SqliteSettings reopened(path, log);
    const std::vector<JournalEntry> events = reopened.journal().events(1);
    ASSERT_EQ(events.size(), 2u) << "the store commits what waits when it closes";
    EXPECT_EQ(events[0].kind, "point");
    EXPECT_EQ(events[1].seq, 2);
    EXPECT_EQ(reopened.journal().match(1)->summary.value("team1").toString(), name);
    EXPECT_EQ(reopened.journal().match(1)->state, "unfinished");
    EXPECT_EQ(reopened.getInt("TeamAScore"), 3);
}

TEST_F(ReleaseStoreTest, AFileOfTheFirstReleaseGainsPreferencesThatOutliveItsMatchKeys)
{
    {
        SqliteSettings store(path, log);
        EXPECT_TRUE(store.preferences().isOn(Preference::music));
        EXPECT_FALSE(store.preferences().isOn(Preference::technicalTimeouts));
        store.preferences().setOn(Preference::music, false);
        store.preferences().setOn(Preference::technicalTimeouts, true);
        store.deleteAll();
    }
    EXPECT_EQ(pragma("SELECT count(*) FROM preferences"), 2);
    SqliteSettings reopened(path, log);
    EXPECT_TRUE(reopened.keys().empty());
    EXPECT_FALSE(reopened.preferences().isOn(Preference::music));
    EXPECT_TRUE(reopened.preferences().isOn(Preference::technicalTimeouts));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}
