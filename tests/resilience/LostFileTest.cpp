#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "tests/resilience/StoreFileMatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A way for the store's file to go away while the app runs, and whether a new file can be made
// at its path then; when it cannot, what gives the path back.
struct FileLoss
{
    const char *what;
    void (*lose)(const QString &path);
    void (*giveBack)(const QString &path);
};

void removeJournals(const QString &path)
{
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(path + suffix);
}

const FileLoss fileLosses[] = {
    {"Deleted", [](const QString &path) { QFile::remove(path); }, nullptr},
    {"DeletedWithItsJournals",
     [](const QString &path) {
         QFile::remove(path);
         removeJournals(path);
     },
     nullptr},
    {"LogDeleted", [](const QString &path) { QFile::remove(path + "-wal"); }, nullptr},
    {"LogCutShort", [](const QString &path) { QFile::resize(path + "-wal", 0); }, nullptr},
    {"ReplacedByAnotherFile",
     [](const QString &path) {
         const QString other = path + ".other";
         QFile file(other);
         if (file.open(QIODevice::WriteOnly))
             file.write("not a store");
         file.close();
         QFile::remove(path);
         QFile::rename(other, path);
     },
     nullptr},
    {"ReplacedByALinkToNothing",
     [](const QString &path) {
         QFile::remove(path);
         QFile::link(path + ".elsewhere", path);
     },
     nullptr},
    {"ReplacedByAFolder",
     [](const QString &path) {
         QFile::remove(path);
         QDir().mkdir(path);
     },
     [](const QString &path) { QDir().rmdir(path); }},
};

void PrintTo(const FileLoss &loss, std::ostream *out)
{
    *out << loss.what;
}

class LostFileTest : public StoreFileMatch, public ::testing::WithParamInterface<FileLoss>
{
};

} // namespace

TEST_P(LostFileTest, TheWholeStateGoesIntoANewFileAtThePathAndSurvivesARestart)
{
    open({.sets = 3, .points = 25, .lineups = true});
    pointFor(1);
    pointFor(2);
    ASSERT_EQ(onDisk(), shown());

    GetParam().lose(storePath());
    pointFor(1);
    pointFor(1);
    EXPECT_EQ(recorded({{"type", "log"}}, "text",
                       "Settings: " + QDir::toNativeSeparators(storePath()) + " went away"),
              1);
    if (GetParam().giveBack) {
        EXPECT_TRUE(visible("savingNotice"));
        EXPECT_EQ(text("savingNotice"), "Not saved: the settings file is gone");
        GetParam().giveBack(storePath());
        run(*driver, "frames 1");
    }
    EXPECT_FALSE(visible("savingNotice"));
    EXPECT_TRUE(QFileInfo(storePath()).isFile());
    EXPECT_FALSE(QFileInfo(storePath()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(storePath() + ".elsewhere"))
        << "nothing is written through a link";
    EXPECT_EQ(onDisk(), shown());

    const RallyScript::PointState last = shown();
    const QStringList lineupA = lineup("A");
    driver.reset();
    EXPECT_EQ(onDisk(), last);
    RecordingLog log;
    const SqliteSettings reopened(storePath(), log);
    EXPECT_EQ(reopened.getString("TeamAName1"), lineupA.first()) << "every key, not just the last";
    EXPECT_EQ(reopened.getString("Team2Name"), "HAWKS");
}

// The history's older match lies in the file's pages that the open connection has not read since it
// opened, and the match in play in its log: both come along whole.
TEST_P(LostFileTest, EveryMatchAndEveryEventOfTheJournalComesAlong)
{
    driver.reset();
    {
        RecordingLog log;
        SqliteSettings earlier(storePath(), log);
        Journal journal(earlier.journal());
        const qint64 id = journal.begin({{"team1", "OLD A"}, {"team2", "OLD B"}});
        for (int point = 0; point < 200; ++point)
            journal.append("point", {{"team", 1 + point % 2}, {"note", QString(300, u'x')}});
        journal.close(id, JournalState::finished);
    }
    makeDriver("GamePlay", storePath());
    open({.sets = 3, .points = 25, .lineups = true});
    pointFor(1);
    pointFor(2);
    const QJsonArray before = run(*driver, "journal")["events"].toArray();

    GetParam().lose(storePath());
    pointFor(1);
    pointFor(2);
    pointFor(1);
    if (GetParam().giveBack) {
        GetParam().giveBack(storePath());
        run(*driver, "frames 1");
    }
    const QJsonArray after = run(*driver, "journal")["events"].toArray();
    ASSERT_EQ(after.size(), before.size() + 3);
    for (qsizetype event = 0; event < before.size(); ++event)
        EXPECT_EQ(after[event], before[event]) << "event " << event;
    EXPECT_EQ(run(*driver, "matches")["matches"].toArray().size(), 2);

    driver.reset();
    RecordingLog log;
    SqliteSettings reopened(storePath(), log);
    const std::vector<JournalMatch> matches = reopened.journal().matches(0, 10);
    ASSERT_EQ(matches.size(), 2u) << log.lines.join('\n').toStdString();
    EXPECT_EQ(reopened.journal().events(matches[0].id).size(),
              static_cast<std::size_t>(after.size()));
    EXPECT_EQ(reopened.journal().events(matches[1].id).size(), 200u);
    EXPECT_EQ(matches[1].summary.value("team1").toString(), "OLD A");
}

TEST(LostFile, AnotherProgramsFileInItsPlaceIsMovedAsideNotDeleted)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("store.sqlite");
    RecordingLog log;
    SqliteSettings store(path, log);
    store.setInt("Set", 3);
    store.commit();
    fileLosses[4].lose(path);
    store.setInt("Set", 5);
    store.commit();

    const QStringList aside = QDir(folder.path()).entryList({"store.sqlite.replaced-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile other(folder.filePath(aside.first()));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "not a store");
    EXPECT_EQ(SqliteSettings(path, log).getInt("Set"), 5) << log.lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Losses, LostFileTest, ::testing::ValuesIn(fileLosses),
                         [](const auto &info) { return std::string(info.param.what); });
