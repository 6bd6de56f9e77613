#include "tests/boards/Broker.h"
#include "tests/live/LiveClient.h"
#include "tests/scoring/ScoringFixture.h"

#include <QFile>
#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

// The scoring screen publishing to a broker of the test's own, set up through the live panel.
class BoardPublishTest : public ScoringTest
{
protected:
    void SetUp() override
    {
        ScoringTest::SetUp();
        ASSERT_TRUE(broker.start());
        open({});
    }

    void publishTo(const QString &court, const QString &password = {})
    {
        tapAndWait("liveClick");
        tapAndWait("boardSettingsClick");
        run(*driver, "type brokerHost 127.0.0.1");
        run(*driver, "type brokerPort " + QString::number(broker.port()));
        run(*driver, "type courtName " + court);
        if (!password.isEmpty())
            run(*driver, "type brokerPassword " + password);
        tapAndWait("boardClick");
        tapAndWait("liveCloseClick");
    }

    // Frames run while the broker's connection comes and goes on its own thread.
    bool framesUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = 6s)
    {
        return waitFor(
            [&] {
                run(*driver, "frames 1");
                return condition();
            },
            limit);
    }

    int retainedScore(int team)
    {
        const QJsonObject state =
            QJsonDocument::fromJson(broker.retained("rallymark/court1/state")).object();
        return state["teams"][team - 1]["score"].toInt(-1);
    }

    Broker broker;
};

} // namespace

TEST_F(BoardPublishTest, EachPointIsTheCourtsRetainedStateAndAnEvent)
{
    publishTo("court1", "s3cret-word");
    ASSERT_TRUE(framesUntil([&] { return text("boardStatus") == "Publishing to the board."; }));
    EXPECT_EQ(driver->board().state(), Board::State::Online);
    EXPECT_EQ(text("brokerPassword"), "") << "the password left the field";
    pointFor(1);
    pointFor(1);
    EXPECT_TRUE(framesUntil([&] { return retainedScore(1) == 2; }));
    const QJsonObject event =
        QJsonDocument::fromJson(broker.retained("rallymark/court1/events")).object();
    EXPECT_EQ(event["type"], "point");
    EXPECT_EQ(event["score"], 2);

    QFile preferences(driver->board().preferencesPath());
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    const QByteArray kept = preferences.readAll();
    EXPECT_TRUE(kept.contains("court1"));
    EXPECT_FALSE(kept.contains("s3cret")) << "the password is kept in the keyring only";
}

TEST_F(BoardPublishTest, ABrokerAwayMidMatchShowsOfflineAndGetsTheLastScoreOnceBack)
{
    publishTo("court1");
    ASSERT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Online; }));
    EXPECT_TRUE(framesUntil([&] { return !visible("boardOffline"); }));

    broker.stop();
    ASSERT_TRUE(framesUntil([&] { return visible("boardOffline"); })) << "no offline mark";
    EXPECT_EQ(text("boardOffline"), "offline");
    for (int point = 0; point < 3; ++point)
        pointFor(2);
    EXPECT_EQ(intKey("TeamBScore"), 3) << "the match goes on without the broker";

    ASSERT_TRUE(broker.start());
    EXPECT_TRUE(framesUntil([&] { return !visible("boardOffline"); }));
    EXPECT_TRUE(framesUntil([&] { return retainedScore(2) == 3; })) << "the last score was lost";
}

TEST_F(BoardPublishTest, AnAddressThatCannotBeUsedSaysSoAndPublishesNothing)
{
    tapAndWait("liveClick");
    tapAndWait("boardSettingsClick");
    // A port out of range, no port, and a broker off this machine, which the driver never reaches.
    for (const auto &[host, port] : {std::pair{"127.0.0.1", "99999"}, std::pair{"127.0.0.1", "x"},
                                     std::pair{"192.0.2.1", "1883"}}) {
        run(*driver, QStringLiteral("type brokerHost %1").arg(host));
        run(*driver, QStringLiteral("type brokerPort %1").arg(port));
        run(*driver, "type brokerPassword x");
        tapAndWait("boardClick");
        EXPECT_EQ(driver->board().state(), Board::State::Off) << host << ":" << port;
        EXPECT_EQ(text("boardStatus"), "Check the broker's address and port.");
    }
}
