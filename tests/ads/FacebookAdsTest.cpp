#include "ads/facebookAds.h"
#include "platform/widgets/Widget.h"
#include "tests/support/SceneTest.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The ads controller of the test scene, with the scripted network behind it.
class FacebookAdsTest : public SceneTest
{
protected:
    void SetUp() override { driver = driverOn(QStringLiteral("Ads")); }

    // A scene whose first loads the network answers as the mode says.
    void restartWith(const QString &adsMode)
    {
        run(*driver, "ads " + adsMode);
        run(*driver, QStringLiteral("scene Ads"));
        trail();
    }

    facebookAds &ads() { return *controller<facebookAds>(driver->stage()); }

    // What the ads asked of the network and wrote to the log since the last look, one short line
    // per event ("create banner 1", "log Banner loaded."), in order.
    std::vector<std::string> trail()
    {
        std::vector<std::string> lines;
        for (const QJsonValue &event : run(*driver, QStringLiteral("log"))["events"].toArray()) {
            const QString type = event["type"].toString();
            if (type == u"log")
                lines.push_back("log " + event["text"].toString().toStdString());
            if (type == u"ad")
                lines.push_back(QStringLiteral("%1 %2 %3")
                                    .arg(event["call"].toString(), event["kind"].toString(),
                                         QString::number(event["id"].toInt()))
                                    .toStdString());
        }
        return lines;
    }
};

QJsonObject adEvent(const QJsonArray &events, const QString &call, const QString &kind)
{
    for (const QJsonValue &event : events) {
        if (event["type"] == "ad" && event["call"] == call && event["kind"] == kind)
            return event.toObject();
    }
    return {};
}

} // namespace

TEST_F(FacebookAdsTest, ItsCreationRequestsABannerThenAnInterstitialRegisteredWithItsObject)
{
    const QJsonArray events = driver->recorder().events();
    const QJsonObject banner = adEvent(events, "create", "banner");
    EXPECT_EQ(banner["height"], 50);
    EXPECT_EQ(adEvent(events, "register", "banner")["owner"], "adsHolder");
    EXPECT_EQ(adEvent(events, "register", "interstitial")["owner"], "adsHolder");
    EXPECT_THAT(trail(), ElementsAre("create banner 1", "register banner 1", "load banner 1",
                                     "create interstitial 2", "register interstitial 2",
                                     "load interstitial 2"));

    run(*driver, "frames 1");
    EXPECT_THAT(trail(),
                ElementsAre("log Banner loaded.", "show banner 1", "log Interstitial ad loaded."));
}

TEST_F(FacebookAdsTest, ThePlacementsAreOneAccountsApplicationNumberWithTwoPlacementNumbers)
{
    const QJsonArray events = driver->recorder().events();
    const QString banner = adEvent(events, "create", "banner")["placement"].toString();
    const QString interstitial = adEvent(events, "create", "interstitial")["placement"].toString();
    const QRegularExpression placement(QStringLiteral("^([0-9]{15})_[0-9]{15}$"));
    const QRegularExpressionMatch bannerMatch = placement.match(banner);
    const QRegularExpressionMatch interstitialMatch = placement.match(interstitial);
    ASSERT_TRUE(bannerMatch.hasMatch()) << banner.toStdString();
    ASSERT_TRUE(interstitialMatch.hasMatch()) << interstitial.toStdString();
    EXPECT_EQ(bannerMatch.captured(1), interstitialMatch.captured(1));
    EXPECT_NE(banner, interstitial);
}

TEST_F(FacebookAdsTest, CallbacksArriveOnlyInTheOwnersPerFrameStep)
{
    auto *holder = driver->stage().sceneRoot()->findChild<Widget *>("adsHolder");
    holder->hide();
    run(*driver, "frames 3");
    trail();
    holder->show();
    run(*driver, "frames 1");
    EXPECT_THAT(trail(),
                ElementsAre("log Banner loaded.", "show banner 1", "log Interstitial ad loaded."));
}

TEST_F(FacebookAdsTest, FailedLoadsAreLoggedWithTheNetworksErrorAndOnlyAShowRequestRetries)
{
    restartWith("fail");
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("log Banner failed to load with error: No fill",
                                     "log Interstitial ad failed to load with error: No fill"));
    run(*driver, "wait 10");
    EXPECT_THAT(trail(), IsEmpty()) << "nothing is retried by itself";

    ads().ShowInterstitial();
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("log Interstitial Ad not loaded!", "create interstitial 5",
                                     "release interstitial 4", "register interstitial 5",
                                     "load interstitial 5",
                                     "log Interstitial ad failed to load with error: No fill"));
}

TEST_F(FacebookAdsTest, AShowRequestBeforeTheFirstLoadShowsNothingAndReplacesTheLoadingOne)
{
    restartWith("hold");
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("log Interstitial Ad not loaded!", "create interstitial 5",
                                     "release interstitial 4", "register interstitial 5",
                                     "load interstitial 5"));
}

TEST_F(FacebookAdsTest, TwoShowRequestsWithOneLoadedShowItOnceThenRequestANewOne)
{
    run(*driver, "frames 1");
    trail();
    ads().ShowInterstitial();
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("show interstitial 2", "log Interstitial Ad not loaded!",
                                     "create interstitial 3", "release interstitial 2",
                                     "register interstitial 3", "load interstitial 3"));
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("log Interstitial ad loaded."));
}

TEST_F(FacebookAdsTest, AShowMakesANewInterstitialThreeSecondsLaterAndNothingShowsBefore)
{
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    trail();
    run(*driver, "ads hold");
    run(*driver, "wait 2.9");
    EXPECT_THAT(trail(), IsEmpty());
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("log Interstitial Ad not loaded!", "create interstitial 3",
                                     "release interstitial 2", "register interstitial 3",
                                     "load interstitial 3"));

    run(*driver, "ads auto");
    run(*driver, "wait 0.1");
    EXPECT_THAT(trail(), ElementsAre("create interstitial 4", "release interstitial 3",
                                     "register interstitial 4", "load interstitial 4"));
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("log Interstitial ad loaded.", "show interstitial 4"));
}

TEST_F(FacebookAdsTest, TheReloadAfterAShowLeavesNoReadinessFromTheInterstitialItReplaced)
{
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    run(*driver, "wait 1");
    ads().ShowInterstitial();
    run(*driver, "frames 1");
    run(*driver, "ads hold");
    run(*driver, "wait 2");
    trail();

    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("log Interstitial Ad not loaded!", "create interstitial 5",
                                     "release interstitial 4", "register interstitial 5",
                                     "load interstitial 5"))
        << "the interstitial made three seconds after the show is still loading";
}

TEST_F(FacebookAdsTest, ASecondLoadBannerDisposesTheFirstBeforeMakingTheNext)
{
    run(*driver, "frames 1");
    trail();
    ads().LoadBanner();
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("dispose banner 1", "create banner 3", "release banner 1",
                                     "register banner 3", "load banner 3", "log Banner loaded.",
                                     "show banner 3"));
    EXPECT_EQ(driver->ads().liveCount(), 2u) << "one banner and one interstitial";
}

TEST_F(FacebookAdsTest, DidCloseDisposesTheShownInterstitialAndANewOneFollows)
{
    run(*driver, "frames 1");
    trail();
    ads().ShowInterstitial();
    run(*driver, "wait 1");
    run(*driver, "ads close");
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("show interstitial 2", "close interstitial 2",
                                     "log Interstitial ad did close.", "dispose interstitial 2"));
    run(*driver, "wait 2");
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("create interstitial 3", "release interstitial 2",
                                     "register interstitial 3", "load interstitial 3",
                                     "log Interstitial ad loaded.", "show interstitial 3"));
}

TEST_F(FacebookAdsTest, ACloseAfterTheReloadReleasesTheClosedAdAndKeepsTheNewOneReady)
{
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    run(*driver, "wait 3.1");
    trail();
    run(*driver, "ads close");
    run(*driver, "frames 1");
    EXPECT_THAT(trail(), ElementsAre("close interstitial 2"))
        << "the ad was let go of: its close reaches no one";
    ads().ShowInterstitial();
    EXPECT_THAT(trail(), ElementsAre("show interstitial 3"));
}

TEST_F(FacebookAdsTest, ASceneLoadDisposesNothingAndReleasesEveryAd)
{
    run(*driver, "frames 1");
    ads().ShowInterstitial();
    ads().ShowInterstitial();
    trail();
    run(*driver, "scene Engine");
    EXPECT_THAT(trail(), AllOf(Contains("release interstitial 3"), Contains("release banner 1"),
                               Not(Contains(HasSubstr("dispose")))));
    EXPECT_EQ(driver->ads().liveCount(), 0u);
    run(*driver, "wait 4");
    EXPECT_THAT(trail(), IsEmpty()) << "the reload routine ended with its scene";
}
