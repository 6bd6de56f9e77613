#include "state/SceneNames.h"
#include "tests/live/LiveClient.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A match played on a store file with the live page on, a viewer following it, the app stopped
// without a word (its driver gone with the frames it had committed), then started again on the
// file and the match resumed from the name page.
class LiveResumeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::Splash, storePath());
        openMatch(*driver, {3, 25});
        tapAndWait("liveClick", "0.3");
        tapAndWait("liveCloseClick", "0.3");
        port = portOf(driver->live().address());
        ASSERT_NE(port, 0);
        for (const char *button : {"addTeam1", "addTeam1", "addTeam2"})
            tapAndWait(button, "0.4");
    }

    QString storePath() const { return folder.filePath("store.sqlite"); }
    static quint16 portOf(const QString &address) { return quint16(QUrl(address).port()); }

    void restartAndResume()
    {
        driver.reset();
        makeDriver(SceneName::Splash, storePath());
        run(*driver, "start");
        run(*driver, "wait 6.2");
        ASSERT_TRUE(visible("resumeMatch"));
        tapAndWait("resumeMatchClick", "0.6");
        ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    }

    QTemporaryDir folder;
    quint16 port = 0;
};

} // namespace

TEST_F(LiveResumeTest, AResumedMatchServesItsViewersAgainOnTheSamePort)
{
    Viewer before(port);
    ASSERT_TRUE(waitFor([&] { return before.latest()["teams"][0]["score"] == 2; }));

    restartAndResume();
    EXPECT_TRUE(waitFor([&] { return !before.isOpen(); })) << "the stop closed the old page";
    EXPECT_EQ(driver->live().address(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    Viewer after(port);
    ASSERT_TRUE(waitFor([&] { return !after.latest().isEmpty(); }));
    EXPECT_EQ(after.latest()["teams"][0]["score"], 2);
    EXPECT_EQ(after.latest()["teams"][1]["score"], 1);

    tapAndWait("addTeam2", "0.4");
    EXPECT_TRUE(waitFor([&] { return after.latest()["teams"][1]["score"] == 2; }));
    tapAndWait("liveClick", "0.3");
    EXPECT_EQ(text("liveAddress"), driver->live().address()) << "the panel shows where it is";
}

TEST_F(LiveResumeTest, APortTakenMeanwhileGivesAnotherAndThePanelShowsIt)
{
    driver.reset();
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, port));
    restartAndResume();
    const QString address = driver->live().address();
    ASSERT_FALSE(address.isEmpty()) << "the page came back all the same";
    EXPECT_NE(portOf(address), port);
    tapAndWait("liveClick", "0.3");
    EXPECT_EQ(text("liveAddress"), address);
}

TEST_F(LiveResumeTest, APageTheScorerStoppedStaysOff)
{
    tapAndWait("liveClick", "0.3");
    tapAndWait("liveStopClick", "0.3");
    restartAndResume();
    EXPECT_TRUE(driver->live().address().isEmpty());
    EXPECT_TRUE(exchange(port, "GET / HTTP/1.0\r\n\r\n").answer.isEmpty()) << "nothing listens";
}

TEST_F(LiveResumeTest, ANewMatchAfterTheStopDoesNotTurnThePageOn)
{
    driver.reset();
    makeDriver(SceneName::Splash, storePath());
    run(*driver, "start");
    run(*driver, "wait 6.2");
    openMatch(*driver, {3, 25});
    EXPECT_TRUE(driver->live().address().isEmpty()) << "only a resumed match brings it back";
}
