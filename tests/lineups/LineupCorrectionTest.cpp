#include "tests/lineups/LineupCorrection.h"

namespace {

const QStringList playersA{"P1", "P2", "P3", "P4", "P5", "P6"};
const QStringList playersB{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
const QStringList sixEmpty(6, QString());

} // namespace

TEST_F(LineupCorrection, OpeningThePanelShowsTheCurrentPlayersTheNamesAndEmptyFields)
{
    open({.serve = 2});
    pointFor(1);
    openPanel();

    EXPECT_TRUE(visible("rotationScreen"));
    EXPECT_EQ(texts(savedLabel, 'A'), (QStringList{"P2", "P3", "P4", "P5", "P6", "P1"}))
        << "the players where they stand after the side-out";
    EXPECT_EQ(texts(savedLabel, 'B'), playersB);
    EXPECT_EQ(texts(field, 'A'), sixEmpty);
    EXPECT_EQ(texts(field, 'B'), sixEmpty);
    EXPECT_EQ(text("rotationGamePlay.team1Name"), "EAGLES");
    EXPECT_EQ(text("rotationGamePlay.team2Name"), "HAWKS");
}

TEST_F(LineupCorrection, DoneWithoutTypingRewritesEveryKeyWithTheValueItsLabelShows)
{
    open({});
    settings().setString("TeamAName7", "stale");
    openPanel("onRightRotationClick");
    // The labels were filled at the opening; Done does not read the store again.
    settings().setString("TeamBName3", "changed meanwhile");
    done();

    EXPECT_EQ(lineup("A"), playersA + QStringList{"P1"}) << "slot 7 follows slot 1";
    EXPECT_EQ(lineup("B"), playersB + QStringList{"Q1"});
    EXPECT_EQ(labels("rotationRight"), playersB);
    EXPECT_EQ(startingLineup("A"), playersA);
    EXPECT_FALSE(visible("rotationScreen"));
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "click"}}), 2)
        << "the line-up button's and Done's";
}

TEST_F(LineupCorrection, ACorrectionReplacesOnlyItsSlotInTheCurrentLineupAndOnTheCourt)
{
    open({});
    openPanel();
    correct('B', 4, "9");
    correct('A', 5, " ");
    done();

    EXPECT_EQ(lineup("B"), (QStringList{"Q1", "Q2", "Q3", "9", "Q5", "Q6", "Q1"}));
    EXPECT_EQ(labels("rotationRight"), (QStringList{"Q1", "Q2", "Q3", "9", "Q5", "Q6"}));
    EXPECT_EQ(lineup("A"), (QStringList{"P1", "P2", "P3", "P4", " ", "P6", "P1"}))
        << "a blank replaces the player";
    EXPECT_EQ(startingLineup("B"), playersB) << "the starting line-up is untouched";
}

TEST_F(LineupCorrection, APastedPageOfTextIsCutToTwentyFiveUnits)
{
    open({});
    openPanel();
    correct('A', 3, QString(100'000, u'x'));
    done();
    EXPECT_EQ(stringKey("TeamAName3"), QString(25, u'x'));
    EXPECT_EQ(text("gamePlayManager.rotationLeft3"), QString(25, u'x'));
}

TEST_F(LineupCorrection, BackStoresNothingAndReopeningShowsEmptyFieldsAndTheSamePlayers)
{
    open({});
    openPanel();
    correct('A', 1, "NEW");
    correct('B', 6, "x");
    back();
    EXPECT_FALSE(visible("rotationScreen"));
    EXPECT_EQ(lineup("A"), playersA + QStringList{"P1"});
    EXPECT_EQ(lineup("B"), playersB + QStringList{"Q1"});

    openPanel();
    EXPECT_EQ(texts(field, 'A'), sixEmpty);
    EXPECT_EQ(texts(field, 'B'), sixEmpty);
    EXPECT_EQ(texts(savedLabel, 'A'), playersA);
}

TEST_F(LineupCorrection, ACorrectedSlotOneMovesToSlotSixAtTheTeamsNextSideOut)
{
    open({.serve = 2});
    openPanel();
    correct('A', 1, "Nina");
    done();
    EXPECT_EQ(stringKey("TeamAName1"), "Nina");
    EXPECT_EQ(stringKey("TeamAName7"), "Nina");

    pointFor(1);
    EXPECT_EQ(lineup("A"), (QStringList{"P2", "P3", "P4", "P5", "P6", "Nina", "P2"}));
    EXPECT_EQ(labels("rotationLeft"), (QStringList{"P2", "P3", "P4", "P5", "P6", "Nina"}));
}

TEST_F(LineupCorrection, TheNextSetStartsFromTheStartingLineupAgain)
{
    open({.serve = 1});
    openPanel();
    correct('A', 2, "Sub");
    correct('B', 1, "Sub");
    done();
    setScore(24, 0);
    pointFor(1);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    tapAndWait("resultOKBtn");

    EXPECT_EQ(intKey("CurrentSet"), 2);
    EXPECT_EQ(lineup("A"), playersA + QStringList{"P1"});
    EXPECT_EQ(lineup("B"), playersB + QStringList{"Q1"});
    EXPECT_EQ(labels("rotationLeft"), playersA);
    EXPECT_EQ(labels("rotationRight"), playersB);
}

// The coach's new starting line-up for the next set, entered before its first serve through the
// courts that offer it, stands in the set's first rally and on the scoresheet's record.
TEST_F(LineupCorrection, TheNextSetsCourtsOfferANewLineupUntilItsFirstRally)
{
    auto offered = [this] {
        QStringList courts;
        for (const char *court : {"leftCourt", "rightCourt"}) {
            const auto *half = widgetNamed(driver->stage(), court);
            if (half && half->property("offersLineup").toBool())
                courts.append(court);
        }
        return courts;
    };
    open({.serve = 1});
    EXPECT_EQ(offered(), QStringList()) << "the first set starts from the line-up just entered";
    setScore(24, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    ASSERT_EQ(intKey("CurrentSet"), 2);
    EXPECT_EQ(offered(), (QStringList{"leftCourt", "rightCourt"}));

    openPanel("onRightRotationClick");
    ASSERT_TRUE(visible("gamePlayManager.rotationScreen"));
    correct('B', 1, "Nina");
    done();
    EXPECT_EQ(labels("rotationRight")[0], "Nina");
    EXPECT_EQ(lineup("B")[0], "Nina");
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    EXPECT_EQ(events.last()["kind"], "correction");
    EXPECT_EQ(events.last()["set"], 2);
    EXPECT_EQ(offered().size(), 2) << "still before the first rally";

    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_EQ(offered(), QStringList());
}

TEST_F(LineupCorrection, ThePanelCoversTheScoringScreenUntilItCloses)
{
    open({});
    openPanel();
    EXPECT_FALSE(driver->execute("tap addTeam1")["ok"].toBool());
    EXPECT_FALSE(driver->execute("tap onRightRotationClick")["ok"].toBool());
    done();
    run(*driver, "tap addTeam1");
}

TEST_F(LineupCorrection, TheScoringSceneLoadsWithEveryReferenceAndHandlerInPlace)
{
    open({});
    EXPECT_EQ(driver->stage().problems(), QStringList());
}
