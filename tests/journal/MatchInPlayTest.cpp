#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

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
