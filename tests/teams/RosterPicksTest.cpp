#include "platform/engine/Stage.h"
#include "state/SceneNames.h"
#include "teams/TeamBook.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// A match of Lions, a saved team (1 LI the libero, 7 ANNA, 9 BEA), against HAWKS, typed by hand.
class RosterPicksTest : public SceneTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::MainMenu);
        run(*driver, "start");
        frames(60);
        SavedTeam lions;
        lions.name = QStringLiteral("Lions");
        lions.players = {{1, QStringLiteral("LI"), false, true},
                         {7, QStringLiteral("ANNA"), true, false},
                         {9, QStringLiteral("BEA"), false, false}};
        ASSERT_TRUE(std::holds_alternative<qint64>(TeamBook(driver->teams()).save(lions)));
        // A finger's tap puts the keyboard focus into a field only in the window that has it.
        driver->stage().window().requestActivate();
        run(*driver, "type editText1 LI");
        tapAndWait("suggestion1_0", "0");
        run(*driver, "type editText2 HAWKS");
    }

    // A field tapped, as a finger starts an edit.
    void edit(const QString &field) { tapAndWait(field, "0"); }
    QString caption(const QString &button)
    {
        const Widget *widget = widgetNamed(driver->stage(), button);
        return widget ? widget->property("caption").toString() : QString();
    }
};

TEST_F(RosterPicksTest, TheLineupEntryOffersTheSavedTeamsPlayersAndATapIsTheNumberTyped)
{
    walkSetUpTo(*driver, SetUpPage::LineupEntry);
    EXPECT_FALSE(visible("rosterListA"));

    edit("teamA2Click");
    ASSERT_TRUE(visible("rosterListA"));
    EXPECT_EQ(caption("rosterA_0"), "1 LI");
    EXPECT_EQ(caption("rosterA_1"), "7 ANNA");
    EXPECT_EQ(caption("rosterA_2"), "9 BEA");
    tapAndWait("rosterA_1", "0.1");
    EXPECT_EQ(dump("teamA2Click")["text"], "7");
    EXPECT_EQ(stored("TeamAName2"), "7");
    EXPECT_EQ(stored("rotationInitialA2"), "7");
    EXPECT_FALSE(visible("rosterListA")) << "the pick ends the field's edit";

    edit("teamB1Click");
    EXPECT_FALSE(visible("rosterListA"));
    EXPECT_FALSE(visible("rosterListB")) << "a team typed by hand has no players to offer";
    run(*driver, "type teamB1Click 12");
    frames(2);
    EXPECT_EQ(stored("TeamBName1"), "12") << "typing stays as it was";
}

// In the match the roster is the copy the match keeps: the line-up correction and the officials'
// desk offer its players, with those on court marked.
TEST_F(RosterPicksTest, TheCorrectionAndTheDeskOfferTheMatchsRoster)
{
    walkSetUpTo(*driver, SetUpPage::LineupEntry);
    typeLineup(*driver, 'A', {"7", "2", "3", "4", "5", "6"});
    typeLineup(*driver, 'B', {"7", "8", "9", "10", "11", "12"});
    tapAndWait("DoneClick");
    run(*driver, "wait 1");

    tapAndWait("openOfficiatingClick", "0.3");
    tapAndWait("pickPlayer1", "0.3");
    edit("playerEntryEdit");
    ASSERT_TRUE(visible("deskRoster"));
    tapAndWait("deskRoster_2", "0.1");
    EXPECT_EQ(dump("playerEntryEdit")["text"], "9");
    EXPECT_FALSE(visible("deskRoster"));
    tapAndWait("substituteClick", "0.3");
    EXPECT_EQ(stored("TeamAName1"), "9");

    tapAndWait("officiatingTeam2Click", "0.3");
    edit("playerEntryEdit");
    EXPECT_FALSE(visible("deskRoster")) << "team 2 has no roster";
    tapAndWait("officiatingCloseClick", "0.3");

    tapAndWait("onLeftRotationClick", "0.3");
    edit("teamA3Click");
    ASSERT_TRUE(visible("correctionListA"));
    EXPECT_EQ(caption("correctionA_1"), "7 ANNA");
    tapAndWait("correctionA_1", "0.1");
    EXPECT_EQ(dump("teamA3Click")["text"], "7");
    edit("teamB3Click");
    EXPECT_FALSE(visible("correctionListB"));
}

} // namespace
