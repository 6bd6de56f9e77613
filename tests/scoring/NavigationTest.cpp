#include "tests/scoring/ScoringFixture.h"

namespace {

// The keys a match reset leaves, and nothing else.
const QJsonObject afterReset{{"Set", 3}, {"noOfPoints", 25}, {"CurrentSet", 1}};

} // namespace

TEST_F(ScoringTest, TheConfirmedMainMenuButtonResetsTheMatchAndOpensTheMenu)
{
    open({});
    pointFor(1);
    tapAndWait("mainMenuBtn", "0.5");
    EXPECT_TRUE(visible("gamePlayManager.confirmationScreen"));

    tapAndWait("confirmationNoBtn", "0.5");
    EXPECT_FALSE(visible("gamePlayManager.confirmationScreen"));
    EXPECT_EQ(intKey("TeamAScore"), 1);

    tapAndWait("mainMenuBtn", "0.5");
    tapAndWait("confirmationYesBtn", "0.5");
    EXPECT_EQ(run(*driver, "store")["keys"].toObject(), afterReset);
    EXPECT_EQ(driver->stage().sceneName(), "MainMenu");
}

TEST_F(ScoringTest, TheFinalSummarysMainMenuButtonResetsTheMatchAndOpensTheMenu)
{
    open({.sets = 1, .points = 15});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    tapAndWait("mainMenuFinalBtn", "0.5");
    EXPECT_EQ(run(*driver, "store")["keys"].toObject(), afterReset);
    EXPECT_EQ(driver->stage().sceneName(), "MainMenu");
}

TEST_F(ScoringTest, TheShareButtonShowsTheSharePanelWithoutTheSummarysButtons)
{
    open({.sets = 1, .points = 15});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    tapAndWait("shareBtn");
    EXPECT_TRUE(visible("gamePlayManager.shareDetails"));
    EXPECT_FALSE(visible("gamePlayManager.mainMenuBtnOnFinal"));
    EXPECT_FALSE(visible("gamePlayManager.shareBtnOnFinal"));
}

TEST_F(ScoringTest, TheLineupButtonsOpenTheLineupPanelAndBackClosesIt)
{
    open({});
    for (const char *button : {"onLeftRotationClick", "onRightRotationClick"}) {
        tapAndWait(QString::fromLatin1(button));
        EXPECT_TRUE(visible("gamePlayManager.rotationScreen")) << button;
        tapAndWait("onBackClick", "0.5");
        EXPECT_FALSE(visible("gamePlayManager.rotationScreen"));
    }
}

TEST_F(ScoringTest, TheLineupLabelsCanBeRefreshedFromTheCurrentLineup)
{
    open({});
    settings().setString("TeamBName4", "9");
    controller<gamePlayManager>(driver->stage())->gameManagerCallIt();
    EXPECT_EQ(text("gamePlayManager.rotationRight4"), "9");
}

namespace {

class InterstitialTest : public ScoringTest
{
protected:
    int interstitialsShown()
    {
        return recorded({{"type", "ad"}, {"call", "show"}, {"kind", "interstitial"}});
    }
};

} // namespace

TEST_F(InterstitialTest, IsAskedFor3SecondsAfterASetEnds)
{
    open({.sets = 3, .points = 15});
    setScore(14, 0);
    pointFor(1);
    run(*driver, "wait 2.95");
    EXPECT_EQ(interstitialsShown(), 0);
    run(*driver, "wait 0.05");
    EXPECT_EQ(interstitialsShown(), 1);
    tapAndWait("resultOKBtn");
    EXPECT_EQ(intKey("CurrentSet"), 2) << "the next set began";
}

TEST_F(InterstitialTest, IsAskedFor3SecondsAfterTheFinalSummaryIsShown)
{
    open({.sets = 1, .points = 15});
    setScore(14, 0);
    pointFor(1);
    run(*driver, "wait 4");
    ASSERT_EQ(interstitialsShown(), 1) << "the one of the set's end";
    tapAndWait("resultOKBtn");
    run(*driver, "wait 2.95");
    EXPECT_EQ(interstitialsShown(), 1);
    run(*driver, "wait 0.05");
    EXPECT_EQ(interstitialsShown(), 2);
}

TEST_F(InterstitialTest, IsAskedFor3SecondsAfterTheMainMenuButton)
{
    open({});
    run(*driver, "wait 1");
    tapAndWait("mainMenuBtn", "3");
    EXPECT_EQ(interstitialsShown(), 1);
}

TEST_F(InterstitialTest, ASceneLoadWithinThe3SecondsAsksForNothing)
{
    open({.sets = 3, .points = 15});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    run(*driver, "wait 5");
    EXPECT_EQ(interstitialsShown(), 0);
}
