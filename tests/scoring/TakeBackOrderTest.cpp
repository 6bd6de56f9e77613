#include "tests/scoring/ScoringFixture.h"

namespace {

const QStringList startingA{"P1", "P2", "P3", "P4", "P5", "P6", "P1"};
const QStringList startingB{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q1"};

} // namespace

// Team 1 serves first; rallies to team 1, team 1, team 2, team 1: each team has won the serve back
// once. Points taken back out of order leave what the remaining rallies give.
class TakeBackOrderTest : public ScoringTest
{
protected:
    void SetUp() override
    {
        ScoringTest::SetUp();
        open({.serve = 1});
        for (const int team : {1, 1, 2, 1})
            pointFor(team);
    }
};

TEST_F(TakeBackOrderTest, TakingBackTheOtherTeamsEarlierPointUndoesBothRotationsItCaused)
{
    takeBackFrom(2);

    EXPECT_EQ(lineup("A"), startingA) << "team 1 never lost the serve";
    EXPECT_EQ(lineup("B"), startingB) << "team 2's only side-out is gone";
    EXPECT_EQ(labels("rotationLeft"), startingA.mid(0, 6));
    EXPECT_EQ(labels("rotationRight"), startingB.mid(0, 6));
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_TRUE(visible("gamePlayManager.serveTxtA"));
}

TEST_F(TakeBackOrderTest, TakingEveryPointBackReturnsTheServeToTheFirstServer)
{
    for (const int team : {2, 1, 1, 1})
        takeBackFrom(team);

    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "0");
    EXPECT_EQ(text("gamePlayManager.team2ScoreText"), "0");
    EXPECT_EQ(intKey("serve"), 1);
    EXPECT_TRUE(visible("gamePlayManager.serveTxtA"));
    EXPECT_FALSE(visible("gamePlayManager.serveTxtB"));
    EXPECT_EQ(lineup("A"), startingA);
    EXPECT_EQ(lineup("B"), startingB);
}

TEST_F(TakeBackOrderTest, APointTakenBackFromOneTeamAndGivenToTheOtherDoesNotRotateTheServer)
{
    takeBackFrom(2);
    pointFor(1);

    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "4");
    EXPECT_EQ(lineup("A"), startingA) << "team 1 kept the serve through all four of its points";
    EXPECT_EQ(intKey("serve"), 1);
}

TEST_F(TakeBackOrderTest, TakingBackInOrderGivesWhatTheRalliesBeforeGave)
{
    takeBackFrom(1);
    EXPECT_EQ(lineup("A"), startingA) << "the last rally was team 1's side-out";
    EXPECT_EQ(lineup("B").first(), "Q2");
    EXPECT_EQ(intKey("serve"), 2);

    takeBackFrom(2);
    EXPECT_EQ(lineup("B"), startingB);
    EXPECT_EQ(intKey("serve"), 1);
}
