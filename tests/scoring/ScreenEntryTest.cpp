#include "tests/scoring/ScoringFixture.h"

namespace {

// When the deciding set's point choice is offered.
struct PointChoiceCase
{
    int sets;
    int points;
    int currentSet;
    int donePointSelection;
    QString message; // empty: not offered
};

void PrintTo(const PointChoiceCase &c, std::ostream *out)
{
    *out << c.sets << "x" << c.points << " set " << c.currentSet << " done "
         << c.donePointSelection;
}

class PointChoiceTest : public ScoringTest, public ::testing::WithParamInterface<PointChoiceCase>
{
};

} // namespace

TEST_P(PointChoiceTest, isOfferedOnlyForTheLastSetOfAMatchOf25PointSets)
{
    const PointChoiceCase c = GetParam();
    open({.sets = c.sets, .points = c.points});
    settings().setInt("CurrentSet", c.currentSet);
    settings().setInt("donePointSelection", c.donePointSelection);
    run(*driver, "scene GamePlay");
    EXPECT_EQ(visible("gamePlayManager.pointsSelection"), !c.message.isEmpty());
    EXPECT_EQ(text("gamePlayManager.pointSelectionMsg"), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, PointChoiceTest,
    ::testing::Values(PointChoiceCase{3, 25, 3, 0, "3rd Set will be of 15 points."},
                      PointChoiceCase{5, 25, 5, 0, "5th Set will be of 15 points."},
                      PointChoiceCase{3, 25, 2, 0, ""}, PointChoiceCase{5, 25, 3, 0, ""},
                      PointChoiceCase{3, 15, 3, 0, ""}, PointChoiceCase{5, 15, 5, 0, ""},
                      PointChoiceCase{1, 25, 1, 0, ""}, PointChoiceCase{3, 25, 3, 1, ""}));

namespace {

class CurrentSetTest : public ScoringTest,
                       public ::testing::WithParamInterface<std::pair<int, QString>>
{
};

} // namespace

TEST_P(CurrentSetTest, namesTheSetWithItsOrdinalEnding)
{
    open({.sets = 5, .points = 15});
    settings().setInt("CurrentSet", GetParam().first);
    run(*driver, "scene GamePlay");
    EXPECT_EQ(text("gamePlayManager.currentSet"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    OneToSixAndNone, CurrentSetTest,
    ::testing::Values(std::pair{1, QString("1st Set.")}, std::pair{2, QString("2nd Set.")},
                      std::pair{3, QString("3rd Set.")}, std::pair{4, QString("4th Set.")},
                      std::pair{5, QString("5th Set.")}, std::pair{6, QString("6th Set.")},
                      std::pair{0, QString()}));

TEST_F(ScoringTest, AFiveSetMatchAtItsSecondSetShowsEverySetRowAndTheDurationsOfTheSetsItMustPlay)
{
    open({.sets = 5, .points = 25});
    settings().setString("Set51", "25 : 20");
    settings().setString("hour51", "00");
    settings().setString("min51", "20");
    settings().setString("sec51", "11");
    settings().setInt("CurrentSet", 2);
    settings().setInt("ownTeamA", 1);
    run(*driver, "scene GamePlay");

    const QStringList names{"1st", "2nd", "3rd", "4th", "5th"};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_TRUE(visible(QStringLiteral("gamePlayManager.scoreDisplay%1").arg(row)));
        EXPECT_EQ(text(QStringLiteral("gamePlayManager.scoreDisplay%1/0/0").arg(row)),
                  names[row - 1]);
    }
    EXPECT_EQ(text("gamePlayManager.scoreDisplay1/1"), "25 : 20");
    EXPECT_EQ(text("gamePlayManager.scoreShare1"), "25 : 20");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet1"), "00 : 20 : 11");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet2"), " :  : ");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet3"), " :  : ");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet4"), "");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet5"), "");
    EXPECT_EQ(text("gamePlayManager.description"), "5 Sets of 25 points.");
    EXPECT_EQ(text("gamePlayManager.finalResultScreen"), "5 Sets of 25 points.");
    EXPECT_EQ(text("gamePlayManager.setOwnTeam1"), "1");
    EXPECT_EQ(text("gamePlayManager.team1Name"), "EAGLES");
}

TEST_F(ScoringTest, OneAndThreeSetMatchesUseTheMiddleRows)
{
    open({.sets = 1, .points = 15});
    EXPECT_EQ(text("gamePlayManager.description"), "1 Set of 15 points.");
    EXPECT_TRUE(visible("gamePlayManager.scoreDisplay3"));
    EXPECT_FALSE(visible("gamePlayManager.scoreDisplay2"));
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet1"), " :  : ");

    open({.sets = 3, .points = 25});
    EXPECT_EQ(text("gamePlayManager.description"), "3 Sets of 25 points.");
    for (int row : {2, 3, 4})
        EXPECT_TRUE(visible(QStringLiteral("gamePlayManager.scoreDisplay%1").arg(row)));
    EXPECT_FALSE(visible("gamePlayManager.scoreDisplay1"));
    EXPECT_FALSE(visible("gamePlayManager.scoreDisplay5"));
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet2"), " :  : ");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet3"), "");
}

TEST_F(ScoringTest, TheScreenShowsTodaysDateAndTheStartingLineups)
{
    run(*driver, "date 2027-03-09");
    open({});
    EXPECT_EQ(text("gamePlayManager.showDateTxt"), "09-03-2027");
    EXPECT_EQ(labels("rotationLeft"), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(labels("rotationRight"), (QStringList{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"}));
    EXPECT_FALSE(visible("gamePlayManager.teamNA1"));
}

TEST_F(ScoringTest, WithoutLineupsBothSidesAreCoveredAndTheirButtonsSwitchedOff)
{
    open({.lineups = false});
    EXPECT_TRUE(visible("gamePlayManager.teamNA1"));
    EXPECT_TRUE(visible("gamePlayManager.teamNA2"));
    EXPECT_FALSE(dump("onLeftRotationClick")["enabled"].toBool());
    EXPECT_FALSE(dump("onRightRotationClick")["enabled"].toBool());
    EXPECT_FALSE(driver->execute("tap onLeftRotationClick")["ok"].toBool());
}
