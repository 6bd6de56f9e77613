#include "app/desktop/DesktopAdNetwork.h"
#include "platform/engine/PointerInput.h"
#include "tests/support/SceneTest.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The desktop network drawing on a real stage's overlay, with loads that finish at the next turn
// of the event loop.
class DesktopAdNetworkTest : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(QStringLiteral("Engine"));
        network.drawOn(overlay(), &driver->stage().engine());
    }

    QQuickItem *overlay() { return driver->stage().overlayLayer(); }

    // A loaded ad whose callbacks write to the heard list.
    std::unique_ptr<Ad> loaded(std::unique_ptr<Ad> ad)
    {
        ad->setCallbacks({
            .didLoad = [this] { heard.push_back("load"); },
            .didFail =
                [this](const QString &error) { heard.push_back("fail " + error.toStdString()); },
            .willLogImpression = [this] { heard.push_back("impression"); },
            .didClick = [this] { heard.push_back("click"); },
            .didClose = [this] { heard.push_back("close"); },
        });
        ad->load();
        settle(*ad);
        return ad;
    }

    // Runs the event loop's pending work, then delivers the ad's callbacks as its owner would.
    void settle(Ad &ad)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ad.deliverCallbacks();
    }

    void tapCloseButton()
    {
        auto *button = overlay()->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        ASSERT_TRUE(button);
        sendTap(driver->stage().window(),
                button->mapToScene({button->width() / 2, button->height() / 2}));
    }

    DesktopAdNetwork network{std::chrono::milliseconds(0)};
    std::vector<std::string> heard;
};

} // namespace

TEST_F(DesktopAdNetworkTest, ABannerIsALabelledStripAcrossTheTopThatGoesWhenDisposed)
{
    auto banner = loaded(network.createBanner(QStringLiteral("111_222"), 50));
    ASSERT_TRUE(banner->show());
    settle(*banner);
    EXPECT_THAT(heard, ElementsAre("load", "impression"));

    const QList<QQuickItem *> drawn = overlay()->childItems();
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0]->property("placement"), "111_222");
    const QRectF strip(drawn[0]->position(), drawn[0]->size());
    EXPECT_EQ(strip.topLeft(), QPointF(0, 0));
    EXPECT_EQ(strip.width(), 1080);
    EXPECT_GT(strip.height(), 100);
    EXPECT_LE(strip.height(), 140) << "the scenes keep the top 140 px free for it";

    banner->dispose();
    EXPECT_THAT(overlay()->childItems(), IsEmpty());
    EXPECT_FALSE(banner->show());
}

TEST_F(DesktopAdNetworkTest, ABannerLetGoOfIsTakenDown)
{
    auto banner = loaded(network.createBanner(QStringLiteral("111_222"), 50));
    banner->show();
    banner.reset();
    EXPECT_THAT(overlay()->childItems(), IsEmpty());
}

TEST_F(DesktopAdNetworkTest, AnInterstitialCoversTheCanvasUntilItsCloseButtonSendsDidClose)
{
    auto interstitial = loaded(network.createInterstitial(QStringLiteral("111_333")));
    ASSERT_TRUE(interstitial->show());
    const QList<QQuickItem *> drawn = overlay()->childItems();
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0]->size(), overlay()->size());

    tapCloseButton();
    settle(*interstitial);
    EXPECT_THAT(heard, ElementsAre("load", "impression", "close"));
    EXPECT_THAT(overlay()->childItems(), IsEmpty());
    EXPECT_FALSE(interstitial->show()) << "it is seen once";
}

TEST_F(DesktopAdNetworkTest, TheBackKeyClosesAnInterstitialAsItsCloseButtonDoes)
{
    auto interstitial = loaded(network.createInterstitial(QStringLiteral("111_333")));
    ASSERT_TRUE(interstitial->show());
    QQuickWindow &window = driver->stage().window();
    window.requestActivate();
    QCoreApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_Escape);
    settle(*interstitial);
    EXPECT_THAT(heard, ElementsAre("load", "impression", "close"));
    EXPECT_THAT(overlay()->childItems(), IsEmpty());
    EXPECT_FALSE(driver->stage().isBackHeld()) << "the ad on top took the key";
}

TEST_F(DesktopAdNetworkTest, AnInterstitialLetGoOfOnShowStaysUpUntilTheUserClosesIt)
{
    auto interstitial = loaded(network.createInterstitial(QStringLiteral("111_333")));
    interstitial->show();
    interstitial.reset();
    EXPECT_EQ(overlay()->childItems().size(), 1);

    tapCloseButton();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(overlay()->childItems(), IsEmpty());
}

TEST_F(DesktopAdNetworkTest, AdsFailToLoadWithNothingToDrawOn)
{
    DesktopAdNetwork unplaced{std::chrono::milliseconds(0)};
    auto banner = loaded(unplaced.createBanner(QStringLiteral("111_222"), 50));
    EXPECT_THAT(heard, ElementsAre("fail no screen to show ads on"));
    EXPECT_FALSE(banner->show());
}
