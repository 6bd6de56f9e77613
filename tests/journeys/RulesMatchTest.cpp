#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SetUpSteps.h"

namespace {

// A match by rules the scorer picks in the toss page's Rules panel, every rally tapped on the
// scoring screen from a 0 : 0 start.
class RulesMatch : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::MainMenu);
        matchReset(driver->settings());
        run(*driver, "type editText1 eagles");
        run(*driver, "type editText2 hawks");
        tapAndWait("OnReadyClick");
        tapAndWait("openRulesClick");
    }
    // A custom field typed as the scorer does, its row brought into the list's view first.
    void typeField(const QString &field, const QString &value)
    {
        scrollRulesTo(*driver, field);
        run(*driver, QStringLiteral("type rulesField_%1 %2").arg(field, value));
        run(*driver, "frames 2");
        ASSERT_EQ(text("RulesChoice.rulesNote"), "") << field.toStdString();
    }
    // The rest of the set-up: team 1 serves, no line-ups.
    void toTheScoringScreen()
    {
        tapAndWait("rulesDoneClick");
        pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
        pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
        pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
        tapAndWait("rotationNoClick");
        ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    }
    // The teams take turns to `even` : `even`, then team 1 scores until the set is over.
    int playTo(int even)
    {
        for (int rally = 0; rally < 2 * even; ++rally)
            tapAndWait(rally % 2 == 0 ? "addTeam1" : "addTeam2", "0.3");
        int more = 0;
        while (!visible("gamePlayManager.resultDisplay") && more < 99) {
            tapAndWait("addTeam1", "0.3");
            run(*driver, "frames 1");
            ++more;
        }
        return more;
    }
    QString score()
    {
        return text("gamePlayManager.team1ScoreText") + ":" +
               text("gamePlayManager.team2ScoreText");
    }
};

TEST_F(RulesMatch, PoolPlaysFirstSetEndsAtTheCapOfTwentySevenWithOnePointClear)
{
    tapAndWait("poolClick");
    toTheScoringScreen();
    EXPECT_EQ(playTo(26), 1);
    EXPECT_EQ(score(), "27:26");
    EXPECT_EQ(text("gamePlayManager.resultDisplay/0/0"), "EAGLES team has own the set.");
    tapAndWait("resultOKBtn");
    EXPECT_EQ(stored("Set31").toString(), "27 : 26");
    EXPECT_EQ(stored("ownTeamA"), 1);
}

TEST_F(RulesMatch, ACustomMatchOfOneSetToElevenIsWonAtElevenWithTwoClear)
{
    tapAndWait("customClick");
    typeField("sets", "1");
    typeField("points", "11");
    toTheScoringScreen();
    // 9 : 9, then 10 : 9 goes on and 11 : 9 ends it.
    EXPECT_EQ(playTo(9), 2);
    EXPECT_EQ(score(), "11:9");
    EXPECT_EQ(text("gamePlayManager.resultDisplay/0/0"), "EAGLES team has own the match.");
    tapAndWait("resultOKBtn");
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  1 - 0");
    EXPECT_EQ(stored("Set11").toString(), "11 : 9");
}

} // namespace
