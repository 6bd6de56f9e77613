#include "tests/setup/MenuTest.h"

namespace {

class LineupQuestion : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        run(*driver, "type editText1 hawks");
        tapAndWait("FiveSet");
        reach(SetUpPage::Lineup);
        run(*driver, "log");
    }
    QString scene() { return driver->stage().sceneName(); }
};

} // namespace

TEST_F(LineupQuestion, NoStoresNoLineupsAtThePressAndStartsTheMatchHalfASecondLater)
{
    run(*driver, "tap rotationNoClick");
    EXPECT_EQ(stored("rotation"), 0);
    frames(29);
    EXPECT_EQ(scene(), "MainMenu");
    frames(1);
    EXPECT_EQ(scene(), "GamePlay");
}

TEST_F(LineupQuestion, YesStoresLineupsAtThePressAndOpensTheEntryPanelHalfASecondLater)
{
    run(*driver, "tap rotationYesClick");
    EXPECT_EQ(stored("rotation"), 1);
    run(*driver, "set-str Team2Name Renamed");
    frames(29);
    EXPECT_EQ(shownPanels(), QStringList{"rotationScreen"});
    frames(1);
    EXPECT_EQ(shownPanels(), QStringList{"roatationDetails"});
    EXPECT_EQ(dump("team1Name")["text"], "HAWKS");
    EXPECT_EQ(dump("team2Name")["text"], "Renamed") << "the labels are filled from the store";
}

TEST_F(LineupQuestion, BackThrowsTheSetUpAwayAtThePressAndReloadsTheMenuHalfASecondLater)
{
    run(*driver, "tap rotationBackClick");
    EXPECT_EQ(run(*driver, "store")["keys"].toObject(),
              (QJsonObject{{"CurrentSet", 1}, {"Set", 3}, {"noOfPoints", 25}}));
    frames(29);
    EXPECT_EQ(takeRecorded({{"type", "scene"}, {"name", "MainMenu"}}), 0);
    frames(1);
    EXPECT_EQ(takeRecorded({{"type", "scene"}, {"name", "MainMenu"}}), 1);
    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"});
}

TEST_F(LineupQuestion, BackRightAfterNoThrowsTheSetUpAwayWithoutStartingAMatchOnIt)
{
    run(*driver, "tap rotationNoClick");
    run(*driver, "tap rotationBackClick");
    frames(30);
    EXPECT_EQ(takeRecorded({{"type", "scene"}, {"name", "GamePlay"}}), 0);
    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"}) << "the menu was loaded afresh";
}
