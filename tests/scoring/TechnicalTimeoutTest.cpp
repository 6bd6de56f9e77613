#include "tests/scoring/ScoringFixture.h"

namespace {

class TechnicalTimeoutTest : public ScoringTest
{
protected:
    void turnOn() { run(*driver, "preference technicalTimeouts on"); }
    int technicalTimeouts()
    {
        int count = 0;
        for (const QJsonValue &event : run(*driver, "journal")["events"].toArray())
            count += event["kind"] == "technicalTimeout";
        return count;
    }
    bool runs() { return visible("gamePlayManager.technicalTimeoutTxt"); }
    bool pointsWait()
    {
        return !dump("addTeam1")["interactable"].toBool() &&
               !dump("addTeam2")["interactable"].toBool();
    }
};

TEST_F(TechnicalTimeoutTest, ComesAtEightAndSixteenOfEitherLeaderOnceEachAndUsesNoTeamsTimeout)
{
    for (const int leader : {1, 2}) {
        SetUp();
        open({});
        turnOn();
        auto scores = [&](int leading, int trailing) {
            leader == 1 ? setScore(leading, trailing) : setScore(trailing, leading);
        };
        scores(7, 3);
        pointFor(leader);
        ASSERT_TRUE(runs()) << leader;
        EXPECT_EQ(text("gamePlayManager.technicalTimeoutTxt"), "Technical timeout 60");
        EXPECT_TRUE(pointsWait());
        EXPECT_FALSE(dump("timeOut1team1")["interactable"].toBool());
        const QJsonArray events = run(*driver, "journal")["events"].toArray();
        EXPECT_EQ(events.last()["kind"], "technicalTimeout");
        EXPECT_EQ(events.last()[leader == 1 ? "scoreA" : "scoreB"], 8);

        run(*driver, "wait 30.5");
        EXPECT_EQ(text("gamePlayManager.technicalTimeoutTxt"), "Technical timeout 29");
        EXPECT_EQ(text("gamePlayManager.timeOutTeam1Txt"), "");
        EXPECT_EQ(recorded({{"type", "sound"}, {"name", "whistle"}}), 0);
        run(*driver, "wait 29.5");
        EXPECT_EQ(recorded({{"type", "sound"}, {"name", "whistle"}}), 1);
        EXPECT_FALSE(runs());
        for (const char *button : {"timeOut1team1", "timeOut2team1", "timeOut1team2",
                                   "timeOut2team2", "addTeam1", "addTeam2"})
            EXPECT_TRUE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;
        for (const char *key : {"timeOutTeam11", "timeOutTeam12", "timeOutTeam21", "timeOutTeam22"})
            EXPECT_EQ(intKey(QString::fromLatin1(key)), 0) << key;

        takeBackFrom(leader);
        pointFor(leader);
        EXPECT_FALSE(runs()) << "back up to 8 after a take-back";
        scores(15, 12);
        pointFor(leader);
        EXPECT_TRUE(runs()) << "at 16";
        EXPECT_EQ(technicalTimeouts(), 2);
    }
}

TEST_F(TechnicalTimeoutTest, NeverComesWhenOffOrInAMatchOfOneSet)
{
    const struct
    {
        bool on;
        int sets;
    } cases[] = {{false, 3}, {false, 5}, {true, 1}};
    for (const auto &test : cases) {
        SetUp();
        open({.sets = test.sets});
        if (test.on)
            turnOn();
        setScore(7, 3);
        pointFor(1);
        setScore(15, 3);
        pointFor(1);
        run(*driver, "frames 1");
        EXPECT_FALSE(runs()) << test.sets;
        EXPECT_FALSE(pointsWait()) << test.sets;
        EXPECT_EQ(technicalTimeouts(), 0) << test.sets;
    }
}

} // namespace

TEST_F(TechnicalTimeoutTest, LeavesTheDeskAtHandBesideItsCountdown)
{
    open({});
    turnOn();
    setScore(7, 3);
    pointFor(1);
    ASSERT_TRUE(runs());
    run(*driver, "frames 1");
    tapAndWait("openOfficiatingClick");
    EXPECT_TRUE(visible("OfficiatingManager.officiatingPanel"));
    EXPECT_TRUE(runs()) << "the countdown runs on under the desk";
}
