#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "match/MatchEvents.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/MatchInPlay.h"
#include "state/SceneNames.h"

namespace {

constexpr std::uint32_t seed = 20261226;

const MatchInPlay &matchInPlay(SceneDriver &driver)
{
    return driver.stage().services().match;
}

class MatchInPlayOf : public ::testing::TestWithParam<MatchFormat>
{
};

} // namespace

// The keys the screen writes are the projection of the fold, so laid over it they change nothing:
// what the live page and the desk read is the match the journal holds, event by event.
TEST_P(MatchInPlayOf, IsTheFoldOfTheJournalAtEveryStepOfAWholeMatch)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, GetParam());
    MatchPlayer player(seed, [&driver]() -> SceneDriver & { return driver; });
    for (int step = 1; player.step(); ++step) {
        if (driver.journal().activeMatch() == 0)
            break;
        ASSERT_EQ(matchInPlay(driver).matchState(), foldMatch(driver.journal().events()))
            << "at step " << step;
    }
    EXPECT_GT(player.rallies(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, MatchInPlayOf, ::testing::ValuesIn(everyFormat),
                         [](const auto &info) { return formatName(info.param); });

TEST(MatchInPlay, GivesWhatTheKeysHoldWhereTheyWereWrittenBesideTheScreen)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, everyFormat[1]);
    run(driver, "tap addTeam1");
    run(driver, "wait 0.4");
    ASSERT_EQ(matchInPlay(driver).matchState().rally.scores, (std::array<int, 2>{1, 0}));
    driver.settings().setInt("TeamBScore", 20);
    driver.settings().setString("Set31", "25 : 21");
    const MatchState &state = matchInPlay(driver).matchState();
    EXPECT_EQ(state.rally.scores, (std::array<int, 2>{1, 20}));
    ASSERT_EQ(state.results.size(), 1u);
    EXPECT_EQ(state.results[0].scoreA, 25);
    EXPECT_EQ(state.results[0].winner, Team::A);
    EXPECT_EQ(state.rallies.winners, std::vector<Team>{Team::A}) << "the rest is the journal's";
}

// A tap goes on from the keys as the store holds them, journals the match as it is after it, and
// writes only the keys it changed: a key no event of the set touches keeps what was written there.
TEST(MatchInPlay, ATapGoesOnFromKeysWrittenBesideTheScreenAndWritesOnlyWhatItChanged)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, everyFormat[1]);
    run(driver, "tap addTeam1");
    run(driver, "wait 0.4");
    driver.settings().setInt("TeamBScore", 20);
    driver.settings().setString("finalSet3ADisplayScore", " 7 8");
    run(driver, "tap addTeam2");
    run(driver, "wait 0.4");

    EXPECT_EQ(driver.settings().getInt("TeamAScore"), 1);
    EXPECT_EQ(driver.settings().getInt("TeamBScore"), 21);
    EXPECT_EQ(driver.settings().getInt("serve"), 2);
    EXPECT_EQ(driver.settings().getString("finalSet3ADisplayScore"), " 7 8");
    EXPECT_EQ(run(driver, "dump gamePlayManager.team2ScoreText")["text"].toString(), "21");
    EXPECT_EQ(run(driver, "dump gamePlayManager.finalSet1BScore")["text"].toString(), " - 21");
    const JournalEntry &point = driver.journal().events().back();
    EXPECT_EQ(point.kind, "point");
    EXPECT_EQ(point.body.value("scoreB").toInt(), 21) << "the facts of the match after the point";
    EXPECT_EQ(point.body.value("serve").toInt(), 2);
}

// The screen's state is the match only while the screen has folded every event of the journal:
// an event that reached it past the screen (the details page's, say) is in the match at once, and
// stays in it after the screen's next tap.
TEST(MatchInPlay, HoldsAnEventThatReachedTheJournalPastTheScreen)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, everyFormat[1]);
    run(driver, "tap addTeam1");
    run(driver, "wait 0.4");
    driver.journal().append(MatchEvent::liberoNamed,
                            bodyOf(EventStamp{}, MatchEvent::LiberoNamed{Team::B, "7"}));
    EXPECT_EQ(matchInPlay(driver).matchState().officiating.team(Team::B).liberos, QStringList{"7"});

    run(driver, "tap addTeam2");
    run(driver, "wait 0.4");
    const MatchState &state = matchInPlay(driver).matchState();
    EXPECT_EQ(state.officiating.team(Team::B).liberos, QStringList{"7"});
    EXPECT_EQ(state.rally.scores, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(state, foldMatch(driver.journal().events()));
}

TEST(MatchInPlay, GivesATeamsTimeoutInTheWholeSecondsItsCountdownShows)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(driver, everyFormat[1]);
    EXPECT_EQ(matchInPlay(driver).runningTimeout(), std::nullopt);
    run(driver, "tap timeOut1team2");
    run(driver, "wait 2.3");
    EXPECT_EQ(matchInPlay(driver).runningTimeout(), (RunningTimeout{2, 28}));
    EXPECT_EQ(run(driver, "dump gamePlayManager.timeOutTeam2Txt")["text"].toString(), "28");
    run(driver, "wait 30");
    EXPECT_EQ(matchInPlay(driver).runningTimeout(), std::nullopt);
    run(driver, "scene MainMenu");
    EXPECT_EQ(matchInPlay(driver).runningTimeout(), std::nullopt) << "no screen counts one down";
}
