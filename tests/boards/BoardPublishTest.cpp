#include "tests/boards/BoardFixture.h"

#include <QDateTime>
#include <QFile>

using namespace std::chrono_literals;

namespace {

class BoardPublishTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        ASSERT_TRUE(broker.start());
        open({});
    }

    void publishTo(const QString &court, const QString &password = {})
    {
        BoardTest::publishTo(court, broker.port(), password);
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
    Subscription events(broker.port(), "rallymark/court1/events");
    ASSERT_TRUE(events.isReady());
    publishTo("court1", "s3cret-word");
    ASSERT_TRUE(framesUntil([&] { return text("boardStatus") == "Publishing to the board."; }));
    EXPECT_EQ(driver->board().state(), Board::State::Online);
    EXPECT_EQ(text("brokerPassword"), "") << "the password left the field";
    pointFor(1);
    pointFor(1);
    EXPECT_TRUE(framesUntil([&] { return retainedScore(1) == 2; }));
    ASSERT_TRUE(framesUntil([&] { return events.messages().size() == 2; }));
    const Subscription::Message last = events.messages().back();
    EXPECT_FALSE(last.retained);
    const QJsonObject event = json(last.payload);
    EXPECT_EQ(event["type"], "point");
    EXPECT_EQ(event["score"], 2);
    EXPECT_EQ(event["seq"], 2);
    EXPECT_TRUE(QDateTime::fromString(event["at"].toString(), Qt::ISODateWithMs).isValid());
    EXPECT_EQ(broker.retained("rallymark/court1/events"), "")
        << "a board that connects later would take the last point for a new one";
    EXPECT_EQ(json(broker.retained("rallymark/court1/state"))["court"], "court1");
    EXPECT_EQ(broker.retained("rallymark/court1/status"), "online");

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

    // A goodbye when the scorer stops.
    tapAndWait("liveClick");
    tapAndWait("boardSettingsClick");
    tapAndWait("boardStopClick");
    EXPECT_EQ(broker.retained("rallymark/court1/status"), "offline");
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
