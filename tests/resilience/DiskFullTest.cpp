#include "tests/resilience/FullDisk.h"
#include "tests/resilience/StoreFileMatch.h"

#include <QDir>
#include <QImage>
#include <QThread>

namespace {

// A match on a store file, with the disk filling up and emptying under it.
class DiskFullTest : public StoreFileMatch
{
protected:
    QString screenshotPath()
    {
        return QDir(driver->device().cacheFolder()).filePath("shared img.png");
    }
    void shareAndWait()
    {
        tapAndWait("shareBtn");
        // The picture is written off the UI thread; a share ends well within these frames.
        for (int frame = 0; frame < 120; ++frame)
            run(*driver, "frames 1");
    }
};

} // namespace

TEST_F(DiskFullTest, TheMatchGoesOnAndItsPointsReachTheStoreOnceThereIsRoom)
{
    open({.sets = 3, .points = 25, .lineups = false});
    pointFor(1);
    pointFor(2);
    const RallyScript::PointState beforeFull = shown();
    ASSERT_EQ(onDisk(), beforeFull);

    FullDisk disk;
    for (int team : {1, 1, 2, 1})
        pointFor(team);
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "4");
    EXPECT_EQ(text("gamePlayManager.team2ScoreText"), "2");
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saving failed"), 1)
        << "logged once, not every frame";
    EXPECT_EQ(onDisk(), beforeFull) << "the file keeps its last whole frame";

    disk.makeRoom();
    run(*driver, "frames 1");
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saving works again"), 1);
    EXPECT_EQ(onDisk(), shown());
    EXPECT_EQ(onDisk().scoreA, 4);
}

TEST_F(DiskFullTest, TheScoringScreenSaysSoWhileNothingIsSaved)
{
    open({.sets = 3, .points = 25, .lineups = false});
    pointFor(1);
    EXPECT_FALSE(dump("savingNotice")["shown"].toBool());

    FullDisk disk;
    pointFor(2);
    EXPECT_TRUE(visible("savingNotice"));
    EXPECT_EQ(text("savingNotice"), "Not saved: the disk is full");
    setScore(24, 1);
    pointFor(1);
    tapAndWait("resultOKBtn");
    EXPECT_EQ(intKey("CurrentSet"), 2);
    EXPECT_TRUE(visible("savingNotice")) << "the next set's screen says so at once";

    disk.makeRoom();
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("savingNotice"));
    EXPECT_EQ(onDisk(), shown());
}

TEST_F(DiskFullTest, TheMatchKeptInMemoryIsSaidToHaveNoCopyWhenNoneCanBeWritten)
{
    // The documents folder's place is taken by a file, so that no copy can be made there.
    QFile taken(folder.filePath("Documents"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    driver->device().documents = taken.fileName();
    open({.sets = 3, .points = 25, .lineups = false});
    pointFor(1);
    {
        FullDisk disk;
        pointFor(2);
        for (int frame = 0; frame < 3000 && !visible("memoryNotice"); ++frame) {
            QThread::msleep(2);
            run(*driver, "frames 1");
        }
        EXPECT_EQ(text("savingNotice"), "Not saved: the disk is full");
        EXPECT_EQ(text("memoryNotice"), "Memory only; copy not saved");
        pointFor(1);
        EXPECT_EQ(recorded({{"type", "log"}}, "text", "Cannot save the match kept in memory"), 1)
            << "said once";
    }
    // Saved again at the end of the next frame, said in the one after.
    run(*driver, "frames 2");
    EXPECT_FALSE(visible("memoryNotice"));
}

TEST_F(DiskFullTest, TheMenuSaysSoWhileNothingIsSaved)
{
    run(*driver, "scene MainMenu");
    FullDisk disk;
    ::tapAndWait(*driver, "OneSet");
    EXPECT_TRUE(visible("savingNotice"));
    EXPECT_EQ(text("savingNotice"), "Not saved: the disk is full");

    disk.makeRoom();
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("savingNotice"));
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saving works again"), 1);
}

TEST_F(DiskFullTest, AVolumeThatHoldsTheMatchHoldsItsLogToo)
{
    // Far more than the store's file, and far less than SQLite's own log would grow to.
    constexpr rlim_t roomPerFile = 160 * 1024;
    open({.sets = 3, .points = 25, .lineups = true});
    FullDisk smallVolume(roomPerFile);
    // Past deuce, so that the set runs on: 120 points, each its own commits.
    setScore(23, 23);
    for (int point = 0; point < 120; ++point)
        pointFor(point % 2 + 1);

    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Settings: saving failed"), 0);
    EXPECT_FALSE(visible("savingNotice"));
    EXPECT_EQ(onDisk(), shown());
}

TEST_F(DiskFullTest, NoHalfPictureIsSharedAndTheShareWorksOnceThereIsRoom)
{
    open({.sets = 1, .points = 15, .lineups = false});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");

    {
        FullDisk disk;
        shareAndWait();
    }
    EXPECT_EQ(recorded({{"type", "share"}}), 0);
    EXPECT_EQ(recorded({{"type", "log"}}, "text", "Screenshot not saved to " + screenshotPath()),
              1);
    EXPECT_EQ(QDir(driver->device().cacheFolder()).entryList(QDir::Files), QStringList())
        << "no part of the picture is left behind";
    EXPECT_TRUE(visible("gamePlayManager.shareBtnOnFinal"));

    shareAndWait();
    EXPECT_EQ(recorded({{"type", "share"}, {"file", screenshotPath()}}), 1);
    EXPECT_FALSE(QImage(screenshotPath()).isNull());
}
