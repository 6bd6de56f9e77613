#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TeamsEntry.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// The name page with two saved teams, Lions (7 ANNA, captain) and Lynx.
class TeamChoice : public SceneTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::MainMenu);
        run(*driver, "start");
        frames(60);
        openTeams(*driver);
        addTeam(*driver, "Lions");
        addPlayer(*driver, "7", "ANNA", Marks::captain);
        tapAndWait("editorBackClick");
        addTeam(*driver, "Lynx");
        tapAndWait("editorBackClick");
        tapAndWait("teamsBackClick");
        tapAndWait("preferencesDoneClick");
        tapAndWait("historyBackClick");
    }

    // The set-up walked to the scoring screen without line-ups, and the match's first event.
    QJsonObject playedSetup()
    {
        walkSetUpTo(*driver, SetUpPage::Lineup);
        tapAndWait("rotationNoClick");
        run(*driver, "wait 1");
        const QJsonArray events = run(*driver, "journal")["events"].toArray();
        return events.isEmpty() ? QJsonObject() : events[0].toObject();
    }
};

TEST_F(TeamChoice, OffersTheTeamsWhoseNamesStartWithWhatIsTyped)
{
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    run(*driver, "type editText1 l");
    EXPECT_TRUE(visible("TeamSuggestions.suggestions1"));
    EXPECT_EQ(dump("suggestion1_0")["kind"], "button");
    EXPECT_TRUE(visible("suggestion1_1"));
    run(*driver, "type editText1 LIO");
    EXPECT_FALSE(driver->execute("dump suggestion1_1")["ok"].toBool());
    run(*driver, "type editText1 LIONSX");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    run(*driver, "type editText2 ly");
    EXPECT_TRUE(visible("TeamSuggestions.suggestions2"));
    run(*driver, "type editText2 ");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions2"));
}

// The tap fills the name as typing would, and the match keeps the roster as it was then.
TEST_F(TeamChoice, APickedTeamGoesWithTheMatchAsACopyOfItsRoster)
{
    run(*driver, "type editText1 LI");
    tapAndWait("suggestion1_0", "0");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    EXPECT_EQ(dump("editText1")["text"], "LIONS");
    run(*driver, "type editText2 HAWKS");

    const QJsonObject setup = playedSetup();
    ASSERT_EQ(setup["kind"], "setup");
    const QJsonObject roster = setup["roster1"].toObject();
    EXPECT_EQ(roster["id"], 1);
    EXPECT_EQ(roster["name"], "Lions");
    EXPECT_EQ(roster["players"].toArray(),
              QJsonArray({QJsonObject{
                  {"number", 7}, {"name", "ANNA"}, {"captain", true}, {"libero", false}}}));
    EXPECT_FALSE(setup.contains("roster2")) << "a name typed by hand has no roster";
}

TEST_F(TeamChoice, ANameChangedAfterThePickIsATeamWithoutARoster)
{
    run(*driver, "type editText1 LI");
    tapAndWait("suggestion1_0", "0");
    run(*driver, "type editText1 LIONS B");
    run(*driver, "type editText2 LY");
    tapAndWait("suggestion2_0", "0");
    const QJsonObject setup = playedSetup();
    EXPECT_FALSE(setup.contains("roster1"));
    EXPECT_EQ(setup["roster2"].toObject()["name"], "Lynx");
}

} // namespace
