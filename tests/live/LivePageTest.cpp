#include "live/LiveServer.h"
#include "live/QrCode.h"
#include "tests/live/LiveClient.h"
#include "tests/scoring/ScoringFixture.h"
#include "tests/support/PreferencesEntry.h"

#include <QUrl>

namespace {

// The scoring screen with its live switch, and viewers of the page it serves.
class LivePageTest : public ScoringTest
{
protected:
    quint16 port() { return quint16(QUrl(driver->live().address()).port()); }
    int shownScoreOf(Viewer &viewer, int team)
    {
        return viewer.latest()["teams"][team - 1]["score"].toInt();
    }
};

} // namespace

TEST_F(LivePageTest, TheSwitchServesThePageAndShowsItsAddressAndCodeUntilStopped)
{
    open({});
    EXPECT_FALSE(visible("livePanel"));
    tapAndWait("liveClick");
    ASSERT_TRUE(visible("livePanel"));
    const QString address = driver->live().address();
    EXPECT_TRUE(address.startsWith("http://127.0.0.1:")) << address.toStdString();
    EXPECT_EQ(text("liveAddress"), address);
    const auto *code = driver->stage().sceneRoot()->findChild<QrCode *>("liveQr");
    ASSERT_TRUE(code);
    EXPECT_GT(code->modules(), 20);

    Viewer viewer(port());
    ASSERT_TRUE(waitFor([&] { return viewer.latest()["teams"][0]["name"] == "EAGLES"; }));
    tapAndWait("liveCloseClick");
    EXPECT_FALSE(visible("livePanel")) << "closing the panel leaves the page on";
    pointFor(1);
    EXPECT_TRUE(waitFor([&] { return shownScoreOf(viewer, 1) == 1; }));

    const quint16 servedOn = port();
    tapAndWait("liveClick");
    tapAndWait("liveStopClick");
    EXPECT_FALSE(visible("livePanel"));
    EXPECT_TRUE(driver->live().address().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !viewer.isOpen(); })) << "stopping closes every viewer";
    EXPECT_TRUE(exchange(servedOn, "GET / HTTP/1.1\r\n\r\n").answer.isEmpty()) << "nothing listens";
}

TEST_F(LivePageTest, ARunningTimeoutIsPushedWithItsSecondsLeft)
{
    open({});
    tapAndWait("liveClick");
    tapAndWait("liveCloseClick");
    Viewer viewer(port());
    tapAndWait("timeOut1team2");
    run(*driver, "wait 2");
    ASSERT_TRUE(waitFor([&] { return !viewer.latest()["timeout"].isNull(); }));
    EXPECT_EQ(viewer.latest()["timeout"].toObject()["team"].toInt(), 2);
    EXPECT_NEAR(viewer.latest()["timeout"].toObject()["secondsLeft"].toInt(), 27, 1);
    run(*driver, "wait 30");
    EXPECT_TRUE(waitFor([&] { return viewer.latest()["timeout"].isNull(); }));
}

TEST_F(LivePageTest, TheSwitchMakesWayForTheRowsOfAFiveSetMatch)
{
    open({.sets = 5});
    EXPECT_FALSE(visible("liveButton"));
    open({.sets = 1});
    EXPECT_TRUE(visible("liveButton"));
}

TEST_F(LivePageTest, ThePreferencesServeThePageForAMatchWithNoRoomForTheSwitch)
{
    run(*driver, "scene MainMenu");
    openPreferences(*driver);
    tapAndWait("liveClick");
    ASSERT_TRUE(visible("livePanel"));
    const QString address = driver->live().address();
    EXPECT_TRUE(address.startsWith("http://127.0.0.1:")) << address.toStdString();
    EXPECT_EQ(text("liveAddress"), address);
    tapAndWait("liveCloseClick");
    EXPECT_FALSE(visible("livePanel"));
    EXPECT_TRUE(visible("PreferencesPage.preferencesScreen")) << "the page it was opened over";

    open({.sets = 5});
    Viewer viewer(port());
    pointFor(1);
    EXPECT_TRUE(waitFor([&] { return shownScoreOf(viewer, 1) == 1; }));
}

TEST_F(LivePageTest, TheEndOfTheMatchIsPushed)
{
    open({.sets = 1});
    tapAndWait("liveClick");
    tapAndWait("liveCloseClick");
    Viewer viewer(port());
    setScore(24, 0);
    pointFor(1);
    run(*driver, "wait 0.5");
    ASSERT_TRUE(waitFor([&] { return viewer.latest()["finished"].toBool(); }));
    EXPECT_EQ(viewer.latest()["winner"].toInt(), 1);
    EXPECT_EQ(viewer.latest()["sets"][0]["team1"].toInt(), 25);
}

TEST_F(LivePageTest, TheBoardSettingsStandBehindTheirButtonApartFromTheSpectatorsCode)
{
    open({});
    tapAndWait("liveClick");
    EXPECT_TRUE(visible("liveAddress"));
    EXPECT_FALSE(visible("brokerHost")) << "the spectators' page shows the broker";

    tapAndWait("boardSettingsClick");
    EXPECT_TRUE(visible("brokerHost"));
    EXPECT_TRUE(visible("boardClick"));
    EXPECT_FALSE(visible("liveAddress"));
    tapAndWait("boardSettingsDoneClick");
    EXPECT_TRUE(visible("liveAddress"));
    EXPECT_FALSE(visible("brokerHost"));

    tapAndWait("boardSettingsClick");
    tapAndWait("liveCloseClick");
    EXPECT_FALSE(visible("livePanel"));
    tapAndWait("liveClick");
    EXPECT_TRUE(visible("liveAddress")) << "the panel opens on the code again";
}
