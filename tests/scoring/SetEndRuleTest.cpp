#include "tests/scoring/ScoringFixture.h"

namespace {

// From a score set in the store, a run of rallies ("A", "B": a point; "-A", "-B": a point taken
// back), and how the set stands a frame after the last one.
struct SetEndCase
{
    int target;
    int startA;
    int startB;
    QStringList rallies;
    QString winner; // "" while the set goes on
};

void PrintTo(const SetEndCase &c, std::ostream *out)
{
    *out << c.target << ": " << c.startA << "-" << c.startB << " then "
         << c.rallies.join(' ').toStdString();
}

class SetEndRuleTest : public ScoringTest, public ::testing::WithParamInterface<SetEndCase>
{
};

} // namespace

TEST_P(SetEndRuleTest, endsTheSetOnceItsScoresStandAtTheTargetOrPastItWithTwoClear)
{
    const SetEndCase c = GetParam();
    open({.sets = 3, .points = c.target});
    setScore(c.startA, c.startB);
    for (const QString &rally : c.rallies) {
        const int team = rally.endsWith('A') ? 1 : 2;
        if (rally.startsWith('-'))
            takeBackFrom(team);
        else
            pointFor(team);
    }
    run(*driver, "frames 1");

    if (c.winner.isEmpty()) {
        EXPECT_FALSE(visible("gamePlayManager.resultDisplay"));
        return;
    }
    EXPECT_TRUE(visible("gamePlayManager.resultDisplay"));
    EXPECT_EQ(resultMessage(), c.winner + " team has own the set.");
}

INSTANTIATE_TEST_SUITE_P(
    TargetsOf25And15, SetEndRuleTest,
    ::testing::Values(SetEndCase{25, 24, 23, {"A"}, "EAGLES"},
                      SetEndCase{25, 23, 24, {"B"}, "HAWKS"}, SetEndCase{25, 0, 24, {"B"}, "HAWKS"},
                      SetEndCase{25, 24, 24, {"A"}, ""}, SetEndCase{25, 24, 24, {"A", "B"}, ""},
                      SetEndCase{25, 24, 24, {"A", "B", "A"}, ""},
                      SetEndCase{25, 24, 24, {"A", "B", "A", "A"}, "EAGLES"},
                      SetEndCase{25, 24, 24, {"A", "B", "B", "B"}, "HAWKS"},
                      // Past the target, however the score came there.
                      SetEndCase{25, 28, 28, {"A", "A"}, "EAGLES"},
                      SetEndCase{15, 14, 13, {"A"}, "EAGLES"}, SetEndCase{15, 14, 14, {"A"}, ""},
                      SetEndCase{15, 14, 14, {"A", "A"}, "EAGLES"},
                      SetEndCase{15, 14, 14, {"B", "A", "B", "B"}, "HAWKS"},
                      // A point taken back can leave the set won: 25-24, then 25-23 ends it.
                      SetEndCase{25, 24, 24, {"A", "-B"}, "EAGLES"},
                      // Above the target: 26-25, then 26-24 ends it; 25-25 does not.
                      SetEndCase{25, 24, 24, {"A", "B", "A", "-B"}, "EAGLES"},
                      SetEndCase{25, 24, 24, {"A", "B", "A", "-A"}, ""},
                      // Below it: 15-14, then 14-12 is no set won, until 15-12 is.
                      SetEndCase{15, 14, 14, {"A", "-A", "-B", "-B"}, ""},
                      SetEndCase{15, 14, 14, {"A", "-A", "-B", "-B", "A"}, "EAGLES"},
                      SetEndCase{25, 24, 24, {"B", "-B", "-A", "-A"}, ""},
                      // 25-24, two points taken back from team 1, then 23-25 ends it at once.
                      SetEndCase{25, 24, 24, {"A", "-A", "-A", "B"}, "HAWKS"}));

TEST_F(ScoringTest, ASetWonOutrightEndsOnceAndItsPanelKeepsThePointButtonsAway)
{
    open({.sets = 3, .points = 25});
    setScore(24, 23);
    pointFor(1);
    run(*driver, "wait 1");

    EXPECT_EQ(intKey("ownTeamA"), 1)
        << "recorded once: the panel keeps the frame step from ending it again";
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "click"}}), 2)
        << "the tap and the set's recording";
    EXPECT_FALSE(driver->execute("tap addTeam2")["ok"].toBool()) << "covered by the result panel";
}

// Taps made within the buttons' 0.3 s of the point that ends a set, which land after its end.
struct LateTaps
{
    const char *name;
    std::vector<const char *> buttons;
};

void PrintTo(const LateTaps &taps, std::ostream *out)
{
    *out << taps.name;
}

class LateTapTest : public ScoringTest, public ::testing::WithParamInterface<LateTaps>
{
};

TEST_P(LateTapTest, neitherScoreTheEndedSetAgainNorChangeItsWinner)
{
    open({.sets = 3, .points = 25});
    setScore(24, 23);
    run(*driver, "tap addTeam1");
    for (const char *button : GetParam().buttons)
        run(*driver, QStringLiteral("tap ") + button);
    run(*driver, "wait 1");

    EXPECT_EQ(resultMessage(), "EAGLES team has own the set.");
    EXPECT_EQ(stringKey("Set31"), "25 : 23");
    EXPECT_EQ(intKey("ownTeamA"), 1);
    EXPECT_EQ(intKey("ownTeamB"), 0);
    EXPECT_EQ(intKey("TeamBScore"), 23);
}

INSTANTIATE_TEST_SUITE_P(
    TapsJustBeforeTheEnd, LateTapTest,
    ::testing::Values(LateTaps{"TakeBackAndScoreAgain", {"lessTeam1", "addTeam1"}},
                      LateTaps{"TheOtherTeamOvertakes",
                               {"addTeam2", "addTeam2", "addTeam2", "addTeam2"}}),
    [](const ::testing::TestParamInfo<LateTaps> &info) { return std::string(info.param.name); });

TEST_F(ScoringTest, AnUnknownTargetNeverEndsTheSet)
{
    open({.sets = 3, .points = 21});
    setScore(20, 10);
    pointFor(1);
    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("gamePlayManager.resultDisplay"));
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "22");
}
