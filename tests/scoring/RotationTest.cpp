#include "tests/scoring/ScoringFixture.h"

#include "platform/store/Journal.h"

#include <algorithm>

namespace {

const QStringList startingA{"P1", "P2", "P3", "P4", "P5", "P6", "P1"};
const QStringList rotatedA{"P2", "P3", "P4", "P5", "P6", "P1", "P2"};

} // namespace

TEST_F(ScoringTest, ASideOutRotatesTheTeamThatWinsTheServe)
{
    open({.serve = 2});
    settings().setInt("trackServeB", 3);
    pointFor(1);

    EXPECT_EQ(lineup("A"), rotatedA);
    EXPECT_EQ(labels("rotationLeft"), rotatedA.mid(0, 6));
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_TRUE(visible("gamePlayManager.serveTxtA"));
    EXPECT_FALSE(visible("gamePlayManager.serveTxtB"));
    EXPECT_EQ(intKey("trackServeA"), 1);
    EXPECT_EQ(intKey("trackServeB"), 0);
    EXPECT_EQ(lineup("B").first(), "Q1") << "the other team stays where it was";
}

TEST_F(ScoringTest, TakingBackASideOutAtOnceTurnsTheLineupBackAndReturnsTheServe)
{
    open({.serve = 2});
    pointFor(1);
    takeBackFrom(1);

    EXPECT_EQ(lineup("A"), startingA);
    EXPECT_EQ(labels("rotationLeft"), startingA.mid(0, 6));
    EXPECT_EQ(intKey("serve"), 2);
    EXPECT_FALSE(visible("gamePlayManager.serveTxtA"));
    EXPECT_TRUE(visible("gamePlayManager.serveTxtB"));
    EXPECT_EQ(intKey("trackServeA"), 0);
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "0");
}

TEST_F(ScoringTest, ServingTeamKeepsItsLineupAndTakingBackTheSecondPointOfARunChangesNothing)
{
    open({.serve = 2});
    pointFor(1);
    pointFor(1);
    EXPECT_EQ(lineup("A"), rotatedA) << "one rotation for the side-out, none for the point served";
    EXPECT_EQ(intKey("trackServeA"), 2);

    takeBackFrom(1);
    EXPECT_EQ(lineup("A"), rotatedA);
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_EQ(intKey("trackServeA"), 1);
}

TEST_F(ScoringTest, TakingBackTheFirstPointOfASetWonByTheFirstServerChangesNeitherLineupNorServe)
{
    // The serve-run counters carry over from the last set: here team 1 ended it on a run.
    open({.serve = 1});
    settings().setInt("trackServeA", 0);
    pointFor(1);
    ASSERT_EQ(intKey("trackServeA"), 1);

    takeBackFrom(1);
    EXPECT_EQ(lineup("A"), startingA);
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_TRUE(visible("gamePlayManager.serveTxtA"));
    EXPECT_EQ(intKey("trackServeA"), 0);
}

TEST_F(ScoringTest, APointTakenBackBelowZeroLeavesLineupServeAndCounterAlone)
{
    open({.serve = 2});
    pointFor(1);
    run(*driver, "frames 1");
    run(*driver, "tap lessTeam1");
    run(*driver, "tap lessTeam1");
    run(*driver, "wait 0.3");

    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "-1");
    EXPECT_EQ(lineup("A"), startingA) << "only the first take-back turned the line-up back";
    EXPECT_EQ(intKey("trackServeA"), 0);
    run(*driver, "frames 1");
    EXPECT_FALSE(dump("gamePlayManager.team1Minus")["interactable"].toBool());
}

TEST_F(ScoringTest, EachPointAddsToTheRunningScoreOfTheCurrentSetAndATakeBackDoesNot)
{
    open({.sets = 3});
    pointFor(1);
    pointFor(1);
    pointFor(2);
    takeBackFrom(2);

    EXPECT_EQ(text("gamePlayManager.finalSet1AScore"), " 1 2 -");
    EXPECT_EQ(text("gamePlayManager.finalSet1BScore"), " - - 1");
    EXPECT_EQ(text("gamePlayManager.finalSet2AScore"), "");
}

// The screen's first frame comes before its first frame step: a set opens at nothing, so a minus
// tapped then takes nothing back.
TEST_F(ScoringTest, NeitherMinusTakesATapBeforeTheFirstFrameStep)
{
    open({});
    for (const char *button : {"lessTeam1", "lessTeam2"}) {
        EXPECT_FALSE(dump(button)["interactable"].toBool()) << button;
        EXPECT_FALSE(driver->execute(QStringLiteral("tap ") + button)["ok"].toBool()) << button;
    }
    run(*driver, "wait 0.3");
    EXPECT_EQ(intKey("TeamAScore"), 0);
    EXPECT_EQ(intKey("TeamBScore"), 0);
    EXPECT_TRUE(std::ranges::none_of(driver->journal().events(), [](const JournalEntry &event) {
        return event.kind == "takeBack";
    }));
}

TEST_F(ScoringTest, MinusButtonsFollowTheScore)
{
    open({});
    run(*driver, "frames 1");
    EXPECT_FALSE(dump("lessTeam1")["interactable"].toBool());
    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_TRUE(dump("lessTeam1")["interactable"].toBool());
    EXPECT_FALSE(dump("lessTeam2")["interactable"].toBool());
}
