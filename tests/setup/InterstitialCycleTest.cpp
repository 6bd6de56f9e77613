#include "tests/setup/MenuTest.h"

#include "setup/manager_mainMenu.h"

namespace {

// The ads controller writes this line for every request it cannot serve; with the network holding
// every ad, each request of the menu writes it once.
const QString requestLine = QStringLiteral("Interstitial Ad not loaded!");

class InterstitialCycle : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Held from the scene's opening: no interstitial ever loads.
        run(*driver, "ads hold");
        run(*driver, "scene MainMenu");
        opened = frame();
    }
    std::uint64_t frame() { return driver->stage().scheduler().frame(); }
    // The frames, counted from the scene's opening, in which the menu asked for an interstitial.
    std::vector<std::uint64_t> requestFrames(double untilSeconds)
    {
        std::vector<std::uint64_t> frames;
        while (frame() - opened < static_cast<std::uint64_t>(untilSeconds * 60)) {
            driver->stage().runVirtualFrames(1);
            for (int i = takeRecorded({{"type", "log"}, {"text", requestLine}}); i > 0; --i)
                frames.push_back(frame() - opened);
        }
        return frames;
    }

    std::uint64_t opened = 0;
};

constexpr std::uint64_t seconds(int count)
{
    return static_cast<std::uint64_t>(count) * 60;
}

} // namespace

TEST_F(InterstitialCycle, TheMenuAsksAt5sAndThenEvery65s)
{
    EXPECT_EQ(requestFrames(136), (std::vector{seconds(5), seconds(70), seconds(135)}));
}

TEST_F(InterstitialCycle, YesOnTheLineupQuestionStartsOneMoreCycle)
{
    reach(SetUpPage::Lineup);
    run(*driver, "tap rotationYesClick");
    const std::uint64_t yes = frame() - opened;
    ASSERT_LT(yes, seconds(5));

    EXPECT_EQ(requestFrames(75),
              (std::vector{seconds(5), yes + seconds(5), seconds(70), yes + seconds(70)}));
}

TEST_F(InterstitialCycle, WithoutAnAdsControllerTheCycleAsksNothing)
{
    ASSERT_TRUE(controller<manager_mainMenu>(driver->stage())
                    ->setProperty("inter", QVariant::fromValue<facebookAds *>(nullptr)));
    EXPECT_TRUE(requestFrames(71).empty());
}
