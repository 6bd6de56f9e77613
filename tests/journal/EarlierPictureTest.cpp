#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/SqliteSettings.h"
#include "tests/journal/StoppedMatchTest.h"

namespace {

// A match stopped at 1:2 whose picture an earlier version wrote: the screen's labels, panels and
// flags and every key, here all saying another match than its events tell.
class EarlierPictureTest : public StoppedMatchTest
{
protected:
    void SetUp() override
    {
        StoppedMatchTest::SetUp();
        RecordingLog log;
        SqliteSettings store(options.storePath, log);
        const qint64 match = store.journal().lastMatchId();
        const QVariantMap screen{
            {"labels", QVariantMap{{"team1ScoreText", "9"}, {"team2ScoreText", "7"}}},
            {"shown", QVariantMap{{"resultDisplay", true}, {"serveScreen", false}}},
            {"interactable", QVariantList{false, false, false, false, false, false, false, false}},
            {"clock", 42.5},
            {"clockStopped", true},
            {"matchWon", true},
            {"setWinner", 1},
            {"setRecorded", true}};
        const QVariantMap keys{{"TeamAScore", 9}, {"TeamBScore", 7}, {"ownTeamA", 2}};
        store.journal().write(
            JournalSnapshot{match, {{"keysInStore", false}, {"keys", keys}, {"screen", screen}}});
    }
};

} // namespace

TEST_F(EarlierPictureTest, ResumesTheMatchItsEventsTellWithTheClockItKept)
{
    restart();
    ASSERT_TRUE(visible("resumeMatch"));
    tapAndWait("resumeMatchClick", "0.6");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);

    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "1");
    EXPECT_EQ(text("gamePlayManager.team2ScoreText"), "2");
    EXPECT_EQ(settings().getInt("TeamAScore"), 1);
    EXPECT_EQ(settings().getInt("TeamBScore"), 2);
    EXPECT_EQ(settings().getInt("ownTeamA"), 0);
    EXPECT_FALSE(visible("gamePlayManager.resultDisplay"));
    EXPECT_TRUE(dump("addTeam1")["interactable"].toBool());
    EXPECT_EQ(text("gamePlayManager.secLabel"), "42") << "the clock runs on from the picture's";

    tapAndWait("addTeam1");
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "2");
}
