#include "tests/scoring/ScoringFixture.h"

namespace {

// The store as the app reads it: a key holding 0 or the empty text reads as a missing one.
QJsonObject readable(QJsonObject keys)
{
    for (const QString &key : keys.keys()) {
        const QJsonValue value = keys[key];
        if (value == QJsonValue(0) || value == QJsonValue(QString()))
            keys.remove(key);
    }
    return keys;
}

} // namespace

class ResultUndoTest : public ScoringTest
{
protected:
    QJsonObject keys() { return readable(run(*driver, "store")["keys"].toObject()); }
    QStringList screen()
    {
        QStringList texts;
        for (const char *name : {"finalSet1AScore", "finalSet1BScore", "setOwnTeam1", "setOwnTeam2",
                                 "scoreDisplay2/1", "TimeDisplaySet1", "scoreShare1"})
            texts.append(text(QStringLiteral("gamePlayManager.") + name));
        return texts + labels("rotationLeft") + labels("rotationRight");
    }
    void undo()
    {
        tapAndWait("resultUndoBtn");
        run(*driver, "frames 1");
    }
};

TEST_F(ResultUndoTest, WithdrawsASetWonOutrightAsIfItsLastRallyHadNotHappened)
{
    open({.sets = 3, .points = 25, .serve = 2});
    setScore(24, 23);
    const QJsonObject before = keys();
    const QStringList shownBefore = screen();

    pointFor(1);
    run(*driver, "wait 0.4");
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    ASSERT_EQ(intKey("ownTeamA"), 1);
    undo();

    EXPECT_FALSE(visible("gamePlayManager.resultDisplay"));
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(screen(), shownBefore);
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "24");
    EXPECT_TRUE(visible("gamePlayManager.serveTxtB")) << "the serve is team 2's again";

    const QString clock = text("gamePlayManager.secLabel");
    run(*driver, "wait 2");
    EXPECT_NE(text("gamePlayManager.secLabel"), clock) << "the clock runs again";
    pointFor(2);
    EXPECT_EQ(text("gamePlayManager.team2ScoreText"), "24");
    EXPECT_FALSE(visible("gamePlayManager.resultDisplay"));
}

TEST_F(ResultUndoTest, WithdrawingADeuceEndKeepsTheSetPlayingToATwoPointLead)
{
    open({.sets = 3, .points = 25});
    setScore(24, 24);
    pointFor(1);
    pointFor(1);
    run(*driver, "wait 0.4");
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay")) << "26-24 ends the set";
    undo();

    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "25");
    pointFor(2);
    pointFor(1);
    EXPECT_FALSE(visible("gamePlayManager.resultDisplay")) << "26-25 is no lead of two";
    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("gamePlayManager.resultDisplay")) << "27-25 is";
    EXPECT_EQ(resultMessage(), "EAGLES team has own the set.");
}

TEST_F(ResultUndoTest, WithdrawingTheMatchPointLeavesTheMatchUnwonUntilItIsWonAgain)
{
    open({.sets = 1, .points = 25});
    setScore(24, 20);
    pointFor(1);
    run(*driver, "wait 0.4");
    ASSERT_EQ(resultMessage(), "EAGLES team has own the match.");
    undo();

    pointFor(2);
    pointFor(1);
    run(*driver, "wait 0.4");
    tapAndWait("resultOKBtn");
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(intKey("ownTeamA"), 1);
    EXPECT_EQ(stringKey("Set11"), "25 : 21");
}

TEST_F(ResultUndoTest, AResultReachedByTakingAPointBackStays)
{
    open({.sets = 3, .points = 25});
    setScore(24, 24);
    pointFor(1);
    takeBackFrom(2);
    run(*driver, "wait 0.4");
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay")) << "25-23 ends the set";
    undo();

    EXPECT_TRUE(visible("gamePlayManager.resultDisplay"));
    EXPECT_EQ(intKey("ownTeamA"), 1);
}
