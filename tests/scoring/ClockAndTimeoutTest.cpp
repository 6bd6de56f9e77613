#include "tests/scoring/ScoringFixture.h"

TEST_F(ScoringTest, TheClockShowsHoursMinutesAndSecondsWithTwoDigits)
{
    open({});
    run(*driver, "wait 3725");
    EXPECT_EQ(text("gamePlayManager.hrLabel"), "01");
    EXPECT_EQ(text("gamePlayManager.minLabel"), "02");
    EXPECT_EQ(text("gamePlayManager.secLabel"), "05");
}

TEST_F(ScoringTest, ATimeoutCountsDownFrom29AndLeavesItsButtonUsedUntilTheNextSet)
{
    open({});
    pointFor(1);
    tapAndWait("timeOut1team2");
    for (const char *button : {"timeOut1team1", "timeOut2team1", "timeOut1team2", "timeOut2team2",
                               "addTeam1", "addTeam2", "lessTeam1", "lessTeam2"})
        EXPECT_FALSE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;

    QStringList shown;
    int framesToEnd = 0;
    while (recorded({{"type", "sound"}, {"name", "whistle"}}) == 0 && framesToEnd < 40 * 60) {
        run(*driver, "frames 1");
        ++framesToEnd;
        const QString now = text("gamePlayManager.timeOutTeam2Txt");
        if (shown.isEmpty() || shown.last() != now)
            shown.append(now);
        EXPECT_FALSE(dump("lessTeam1")["interactable"].toBool() &&
                     recorded({{"type", "sound"}, {"name", "whistle"}}) == 0)
            << "no point taken back during a timeout";
    }

    QStringList countdown;
    for (int second = 29; second >= 1; --second)
        countdown.append(QString::number(second));
    countdown.append(QString());
    EXPECT_EQ(shown, countdown);
    // The first frame with less than a second left: 29 s after the start, give or take a frame.
    EXPECT_NEAR(framesToEnd, 29 * 60, 1);
    EXPECT_EQ(text("gamePlayManager.timeOutTeam1Txt"), "");
    EXPECT_FALSE(dump("timeOut1team2")["interactable"].toBool());
    for (const char *button :
         {"timeOut1team1", "timeOut2team1", "timeOut2team2", "addTeam1", "addTeam2"})
        EXPECT_TRUE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;
    EXPECT_EQ(intKey("timeOutTeam21"), 1);

    run(*driver, "frames 1");
    EXPECT_TRUE(dump("lessTeam1")["interactable"].toBool()) << "the score decides again";
    EXPECT_FALSE(dump("lessTeam2")["interactable"].toBool());
}

TEST_F(ScoringTest, BothTimeoutsOfATeamStayUsedAndTheNextSetGivesThemBack)
{
    open({.sets = 3, .points = 15});
    tapAndWait("timeOut1team1");
    run(*driver, "wait 30");
    tapAndWait("timeOut2team1");
    run(*driver, "wait 30");
    EXPECT_FALSE(dump("timeOut1team1")["interactable"].toBool());
    EXPECT_FALSE(dump("timeOut2team1")["interactable"].toBool());
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "whistle"}}), 2);

    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    for (const char *key : {"timeOutTeam11", "timeOutTeam12", "timeOutTeam21", "timeOutTeam22"})
        EXPECT_EQ(intKey(QString::fromLatin1(key)), 0);
    EXPECT_TRUE(dump("timeOut1team1")["interactable"].toBool());
}

TEST_F(ScoringTest, TwoTimeoutButtonsWithinTheWaitRestartTheCountdownInTeamOnesLabel)
{
    open({});
    run(*driver, "tap timeOut1team1");
    run(*driver, "tap timeOut1team2");
    run(*driver, "wait 0.3");
    run(*driver, "frames 1");
    EXPECT_EQ(text("gamePlayManager.timeOutTeam1Txt"), "29");
    EXPECT_EQ(intKey("timeOutTeam11"), 1);
    EXPECT_EQ(intKey("timeOutTeam21"), 1);
}
