#include "tests/support/RecordedEvents.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>

namespace {

class LinkRowTest : public ::testing::TestWithParam<std::pair<QString, QString>>
{
};

QStringList openedUrls(SceneDriver &driver)
{
    QStringList urls;
    for (const QJsonValue &event : driver.recorder().events()) {
        if (event["type"] == "url")
            urls.append(event["url"].toString());
    }
    return urls;
}

} // namespace

TEST_P(LinkRowTest, opensItsAddressHalfASecondAfterEachTap)
{
    auto driver = driverOn("Links");
    const auto &[handler, address] = GetParam();
    // Taps in frames 0 and 7: the addresses open in frames 30 and 37.
    run(*driver, "tap " + handler);
    run(*driver, "frames 6");
    run(*driver, "tap " + handler);
    run(*driver, "frames 22");
    EXPECT_TRUE(openedUrls(*driver).isEmpty());
    run(*driver, "frames 1");
    EXPECT_EQ(openedUrls(*driver), QStringList{address});
    run(*driver, "frames 6");
    EXPECT_EQ(openedUrls(*driver), QStringList{address});
    run(*driver, "frames 1");
    EXPECT_EQ(openedUrls(*driver), (QStringList{address, address}));
}

INSTANTIATE_TEST_SUITE_P(
    SixLinks, LinkRowTest,
    ::testing::Values(
        std::pair{QString("OnRateClick"),
                  QString("https://play.google.com/store/apps/details?id=app.rallymark")},
        std::pair{QString("MoreGamesClick"),
                  QString("https://play.google.com/store/search?q=Rallymark%20Apps&c=apps&hl=en")},
        std::pair{QString("facebookClick"), QString("https://www.facebook.com/rallymarkapp")},
        std::pair{QString("TwitterClick"), QString("https://twitter.com/rallymarkapp")},
        std::pair{QString("GooglePlusClick"), QString("https://plus.google.com/+rallymarkapp")},
        std::pair{QString("instagramClick"), QString("https://www.instagram.com/rallymarkapp")}));

TEST(LinkRow, ItsShareButtonShowsTheSharePanelWhichSharesOnce)
{
    auto driver = driverOn("Links");
    run(*driver, "tap shareClick");
    run(*driver, "wait 0.5");
    EXPECT_TRUE(run(*driver, "dump sharePanel")["visible"].toBool());
    for (int frame = 0; frame < 300; ++frame)
        run(*driver, "frames 1");
    EXPECT_EQ(countEvents(driver->recorder().events(), {{"type", "share"}}), 1);
}
