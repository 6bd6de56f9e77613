#include "tests/scoring/ScoringFixture.h"

namespace {

// Where each set of each match format is recorded: the set row of the scoring screen, and the
// place that numbers its keys, its summary score and its duration.
struct SetRowCase
{
    int sets;
    int currentSet;
    int row;
    int place;
};

void PrintTo(const SetRowCase &c, std::ostream *out)
{
    *out << c.sets << " sets, set " << c.currentSet;
}

class SetRowTest : public ScoringTest, public ::testing::WithParamInterface<SetRowCase>
{
};

} // namespace

TEST_P(SetRowTest, recordsTheSetInItsRowItsKeysAndItsSummaryLabels)
{
    const SetRowCase c = GetParam();
    open({.sets = c.sets, .points = 15});
    settings().setInt("CurrentSet", c.currentSet);
    run(*driver, "scene GamePlay");
    setScore(14, 9);
    run(*driver, "wait 61");
    pointFor(1);
    const QString hours = text("gamePlayManager.hrLabel");
    const QString minutes = text("gamePlayManager.minLabel");
    const QString seconds = text("gamePlayManager.secLabel");
    ASSERT_EQ(minutes, "01");
    run(*driver, "wait 0.3");

    const QString suffix = QStringLiteral("%1%2").arg(c.sets).arg(c.place);
    EXPECT_EQ(text(QStringLiteral("gamePlayManager.scoreDisplay%1/1").arg(c.row)), "15 : 9");
    EXPECT_EQ(stringKey("Set" + suffix), "15 : 9");
    EXPECT_EQ(text(QStringLiteral("gamePlayManager.scoreShare%1").arg(c.place)), "15 : 9");
    EXPECT_EQ(stringKey("hour" + suffix), hours);
    EXPECT_EQ(stringKey("min" + suffix), minutes);
    EXPECT_EQ(stringKey("sec" + suffix), seconds);
    EXPECT_EQ(text(QStringLiteral("gamePlayManager.TimeDisplaySet%1").arg(c.place)),
              hours + " : " + minutes + " : " + seconds);
    EXPECT_EQ(intKey("ownTeamA"), 1);
    EXPECT_EQ(text("gamePlayManager.setOwnTeam1"), "1");
    for (const char *other : {"Set11", "Set31", "Set51"}) {
        if (other != "Set" + suffix) {
            EXPECT_EQ(stringKey(other), "") << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndSet, SetRowTest,
                         ::testing::Values(SetRowCase{1, 1, 3, 1}, SetRowCase{3, 1, 2, 1},
                                           SetRowCase{3, 2, 3, 2}, SetRowCase{3, 3, 4, 3},
                                           SetRowCase{5, 1, 1, 1}, SetRowCase{5, 2, 2, 2},
                                           SetRowCase{5, 3, 3, 3}, SetRowCase{5, 4, 4, 4},
                                           SetRowCase{5, 5, 5, 5}));

TEST_F(ScoringTest, ASetWonAtEighteenMinutesFiveRecordsThatDuration)
{
    open({.sets = 3});
    setScore(24, 20);
    run(*driver, "wait 1085");
    pointFor(1);
    run(*driver, "wait 5");

    EXPECT_EQ(resultMessage(), "EAGLES team has own the set.");
    EXPECT_EQ(text("gamePlayManager.scoreDisplay2/1"), "25 : 20");
    EXPECT_EQ(stringKey("Set31"), "25 : 20");
    EXPECT_EQ(stringKey("hour31"), "00");
    EXPECT_EQ(stringKey("min31"), "18");
    EXPECT_EQ(stringKey("sec31"), "05");
    EXPECT_EQ(text("gamePlayManager.TimeDisplaySet1"), "00 : 18 : 05");
    EXPECT_EQ(text("gamePlayManager.secLabel"), "05") << "the clock stopped with the set";
}

namespace {

// Whether the set just won is the match, by format and by the winner's sets won before it.
struct MessageCase
{
    int sets;
    int wonBefore;
    bool match;
};

class MatchMessageTest : public ScoringTest, public ::testing::WithParamInterface<MessageCase>
{
};

} // namespace

TEST_P(MatchMessageTest, namesTheWinnerOfTheSetOrOfTheMatch)
{
    const MessageCase c = GetParam();
    open({.sets = c.sets, .points = 15});
    settings().setInt("ownTeamB", c.wonBefore);
    settings().setInt("CurrentSet", c.wonBefore + 1);
    run(*driver, "scene GamePlay");
    setScore(3, 14);
    pointFor(2);
    EXPECT_EQ(resultMessage(),
              c.match ? "HAWKS team has own the match." : "HAWKS team has own the set.");

    tapAndWait("resultOKBtn");
    if (c.match) {
        EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
        EXPECT_EQ(driver->stage().sceneName(), "GamePlay");
        return;
    }
    EXPECT_EQ(intKey("CurrentSet"), c.wonBefore + 2) << "the next set began";
    EXPECT_FALSE(visible("gamePlayManager.resultDisplay")) << "on a fresh screen";
}

INSTANTIATE_TEST_SUITE_P(OneThreeAndFiveSets, MatchMessageTest,
                         ::testing::Values(MessageCase{1, 0, true}, MessageCase{3, 0, false},
                                           MessageCase{3, 1, true}, MessageCase{5, 0, false},
                                           MessageCase{5, 1, false}, MessageCase{5, 2, true}));

TEST_F(ScoringTest, OkAfterASetThatDidNotEndTheMatchBeginsTheNextSetOnAFreshScreen)
{
    open({.sets = 3, .serve = 1});
    setScore(24, 20);
    pointFor(2);
    pointFor(2);
    pointFor(2);
    pointFor(1);
    tapAndWait("resultOKBtn");
    run(*driver, "frames 1");

    EXPECT_EQ(intKey("CurrentSet"), 2);
    EXPECT_EQ(intKey("TeamAScore"), 0);
    EXPECT_EQ(intKey("changingSet"), 1);
    EXPECT_EQ(stringKey("finalSet1ADisplayScore"), " - - - 25");
    EXPECT_EQ(stringKey("finalSet1BDisplayScore"), " 21 22 23 -");
    EXPECT_EQ(text("gamePlayManager.finalSet1AScore"), " - - - 25") << "restored on the new screen";
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "0");
    EXPECT_EQ(lineup("A"), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P1"}));
    EXPECT_EQ(text("gamePlayManager.scoreDisplay2/1"), "25 : 23");
    EXPECT_EQ(text("gamePlayManager.setOwnTeam1"), "1");
}

TEST_F(ScoringTest, TheFinalSummaryTellsTheResultTheDateTheSetsAndTheToss)
{
    run(*driver, "date 2026-12-23");
    open({.sets = 1, .points = 15, .serve = 2});
    settings().setInt("toss", 2);
    settings().setInt("choiceSelected", 2);
    run(*driver, "scene GamePlay");
    setScore(14, 3);
    pointFor(1);
    tapAndWait("resultOKBtn");

    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.finalResult"), "EAGLES team has own the match.");
    EXPECT_EQ(text("gamePlayManager.setAndDate"), "23-12-2026");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  1 - 0");
    EXPECT_EQ(text("gamePlayManager.matchSummary"),
              "HAWKS had own the toss and selected to receive.");
    EXPECT_EQ(text("gamePlayManager.scoreShare1"), "15 : 3");
}

TEST_F(ScoringTest, AnUnknownTossLeavesTheSummarySentenceAsItWas)
{
    open({.sets = 1, .points = 15});
    settings().setInt("choiceSelected", 7);
    setScore(14, 3);
    pointFor(1);
    tapAndWait("resultOKBtn");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  1 - 0");
    EXPECT_EQ(text("gamePlayManager.matchSummary"), "");
}

TEST_F(ScoringTest, ARightToLeftNameIsIsolatedWhereItIsDrawnAndKeptExactInTheText)
{
    open({.sets = 1, .points = 15});
    settings().setString("Team2Name", "\u05E0\u05E9\u05E8\u05D9\u05DD");
    run(*driver, "scene GamePlay");
    setScore(0, 14);
    pointFor(2);
    tapAndWait("resultOKBtn");

    const QString name = "\u05E0\u05E9\u05E8\u05D9\u05DD";
    const auto *finalResult = widgetNamed<Label>(driver->stage(), "gamePlayManager.finalResult");
    const auto *matchBetween = widgetNamed<Label>(driver->stage(), "gamePlayManager.matchBetween");
    ASSERT_TRUE(finalResult && matchBetween);
    EXPECT_EQ(finalResult->text(), name + " team has own the match.");
    EXPECT_EQ(finalResult->displayText(),
              u'\u2068' + name + u'\u2069' + " team has own the match.");
    EXPECT_EQ(matchBetween->displayText(),
              "\u2068EAGLES\u2069 v/s \u2068" + name + "\u2069  0 - 1");
}
