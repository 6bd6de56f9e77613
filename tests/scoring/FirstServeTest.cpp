#include "tests/scoring/ScoringFixture.h"

#include "platform/store/Journal.h"

namespace {

class FirstServeTest : public ScoringTest
{
protected:
    // The team serving when the screen was entered, by its marker; 0 if neither shows.
    int markedServer()
    {
        const bool a = visible("gamePlayManager.serveTxtA");
        const bool b = visible("gamePlayManager.serveTxtB");
        return a == b ? 0 : (a ? 1 : 2);
    }
    void winSet(int team, int target)
    {
        setScore(team == 1 ? target - 1 : 0, team == 2 ? target - 1 : 0);
        pointFor(team);
        tapAndWait("resultOKBtn");
    }
};

} // namespace

TEST_F(FirstServeTest, PassesToTheOtherTeamAtEveryNewSetOfAFiveSetMatch)
{
    open({.sets = 5, .points = 15, .serve = 1});
    QList<int> servers{markedServer()};
    for (int set = 1; set <= 4; ++set) {
        winSet(set % 2 == 1 ? 1 : 2, 15);
        servers.append(markedServer());
        EXPECT_EQ(intKey("serve"), servers.last());
        EXPECT_EQ(intKey("Originalserve"), servers.last());
    }
    EXPECT_EQ(servers, (QList<int>{1, 2, 1, 2, 1}));
}

// The new set's first event carries the serve it passed to, so the set's start is the fold's.
TEST_F(FirstServeTest, ANewSetsStartEventCarriesTheServeItPassedTo)
{
    open({.sets = 3, .points = 25, .serve = 2});
    winSet(2, 25);
    const JournalEntry &start = driver->journal().events().back();
    EXPECT_EQ(start.kind, "setStart");
    EXPECT_EQ(start.body.value("serve").toInt(), 1);
    EXPECT_EQ(start.body.value("set").toInt(), 2);
    EXPECT_EQ(markedServer(), 1);
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_EQ(intKey("Originalserve"), 1);
}

TEST_F(FirstServeTest, ADecidingSetOf25PointSetsIsPlayedTo15FromTheServeTheScorerPicks)
{
    open({.sets = 3, .points = 25, .serve = 1});
    winSet(1, 25);
    EXPECT_EQ(markedServer(), 2);
    winSet(2, 25);
    EXPECT_EQ(markedServer(), 1) << "alternated once more on entering the third set";
    EXPECT_EQ(text("gamePlayManager.pointSelectionMsg"), "3rd Set will be of 15 points.");

    tapAndWait("resultPointsOKBtn");
    EXPECT_EQ(intKey("noOfPoints"), 15);
    EXPECT_EQ(intKey("donePointSelection"), 1);
    EXPECT_TRUE(visible("gamePlayManager.serveScreen"));
    EXPECT_EQ(text("gamePlayManager.serveTeamBName"), "HAWKS");
    EXPECT_FALSE(visible("serveOkClick")) << "OK waits for a pick";

    tapAndWait("serveTeamBClick");
    EXPECT_EQ(intKey("serve"), 2);
    EXPECT_EQ(intKey("Originalserve"), 2);
    EXPECT_EQ(intKey("changingSet"), 0);
    run(*driver, "frames 1");
    tapAndWait("serveOkClick");
    run(*driver, "frames 1");

    EXPECT_EQ(markedServer(), 2);
    EXPECT_FALSE(visible("gamePlayManager.pointsSelection"));
    EXPECT_EQ(text("gamePlayManager.currentSet"), "3rd Set.");
    setScore(14, 13);
    pointFor(1);
    EXPECT_EQ(resultMessage(), "EAGLES team has own the match.");
    run(*driver, "wait 0.3");
    EXPECT_EQ(stringKey("Set33"), "15 : 13");
}

TEST_F(FirstServeTest, AnUnknownFirstServeChangesNoMarker)
{
    open({.serve = 1});
    settings().setInt("Originalserve", 0);
    run(*driver, "scene GamePlay");
    EXPECT_EQ(markedServer(), 0);
}
