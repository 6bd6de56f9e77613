#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/Journal.h"
#include "platform/store/SqliteSettings.h"
#include "tests/resilience/StoreFileMatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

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

// A folder where the file was: no new file can be made at the path until it goes.
class NoNewFileTest : public StoreFileMatch
{
protected:
    QString documents() { return driver->device().documentsFolder(); }
    // The copies in the documents folder, each read back.
    QList<QJsonObject> copies()
    {
        QList<QJsonObject> read;
        for (const QString &name : QDir(documents()).entryList({"*.json"}, QDir::Files)) {
            QFile file(QDir(documents()).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                read.append(QJsonDocument::fromJson(file.readAll()).object());
        }
        return read;
    }
    // The first set of the one copy there is, once it holds `rallies` rallies (and the set's
    // winner, when asked for): frames, with the time a copy takes to be written off the UI
    // thread, until it does or a while has passed.
    QJsonObject firstSetOnceCopied(int rallies, bool recorded = false)
    {
        QJsonObject set;
        const auto done = [&] {
            const QList<QJsonObject> written = copies();
            if (written.size() != 1)
                return false;
            set = written.first()["sets"].toArray()[0].toObject();
            return set["rallies"].toArray().size() == rallies &&
                   (!recorded || set["winner"].toInt() != 0);
        };
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            QThread::msleep(2);
            run(*driver, "frames 1");
        }
        return set;
    }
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

TEST_F(NoNewFileTest, TheMemoryStripFollowsALanguageChosenWhileItShows)
{
    open({.sets = 3, .points = 25, .lineups = true});
    pointFor(1);
    fileLosses[std::size(fileLosses) - 1].lose(storePath());
    run(*driver, "frames 1");
    firstSetOnceCopied(1);
    run(*driver, "frames 1");
    ASSERT_EQ(text("memoryNotice"), "Memory only; copy in Documents");
    run(*driver, "language de");
    EXPECT_EQ(text("memoryNotice"), "Nur im Speicher; Kopie: Dokumente");
    run(*driver, "language ja");
    EXPECT_NE(text("memoryNotice"), "Nur im Speicher; Kopie: Dokumente");
    run(*driver, "language en");
    EXPECT_EQ(text("memoryNotice"), "Memory only; copy in Documents");
    EXPECT_TRUE(visible("memoryNotice"));
}

TEST_F(NoNewFileTest, TheMatchIsCopiedIntoTheDocumentsAtOnceAndAfterEachEventAndTheScorerIsTold)
{
    open({.sets = 3, .points = 25, .lineups = true});
    pointFor(1);
    pointFor(2);
    EXPECT_FALSE(visible("memoryNotice"));
    const FileLoss &folderInItsPlace = fileLosses[std::size(fileLosses) - 1];
    folderInItsPlace.lose(storePath());
    run(*driver, "frames 1");

    EXPECT_EQ(firstSetOnceCopied(2)["rallies"].toArray().size(), 2) << "every point, at once";
    run(*driver, "frames 1");
    EXPECT_EQ(text("savingNotice"), "Not saved: the settings file is gone");
    EXPECT_TRUE(visible("memoryNotice"));
    EXPECT_EQ(text("memoryNotice"), "Memory only; copy in Documents");

    // A point (its button is not covered) and the set's end, recorded a moment after its last
    // point: the copy that replaces the one before holds them.
    pointFor(1);
    EXPECT_EQ(firstSetOnceCopied(3)["rallies"].toArray().size(), 3);
    setScore(24, 2);
    pointFor(1);
    run(*driver, "wait 0.5");
    const QJsonObject firstSet = firstSetOnceCopied(4, true);
    EXPECT_EQ(firstSet["winner"].toInt(), 1) << "the set as recorded";
    ASSERT_EQ(copies().size(), 1) << "one file for the match";
    EXPECT_EQ(copies().first()["teams"].toArray()[0].toObject()["sets"].toInt(), 1);
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Saving the match kept in memory only as "), 1)
        << "the log names the file once";

    folderInItsPlace.giveBack(storePath());
    run(*driver, "frames 2");
    EXPECT_FALSE(visible("savingNotice"));
    EXPECT_FALSE(visible("memoryNotice"));
}

INSTANTIATE_TEST_SUITE_P(Losses, LostFileTest, ::testing::ValuesIn(fileLosses),
                         [](const auto &info) { return std::string(info.param.what); });
