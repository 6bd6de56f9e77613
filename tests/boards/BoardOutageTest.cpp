#include "tests/boards/BoardFixture.h"
#include "tests/boards/Relay.h"

#include <QDateTime>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

const QString events = QStringLiteral("rallymark/court1/events");
const QString status = QStringLiteral("rallymark/court1/status");

// The court reaches its broker through a relay, which cuts the court's network and mends it, while
// a board stays subscribed to the court's events all along.
class BoardOutageTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        ASSERT_TRUE(broker.start());
        board = std::make_unique<Subscription>(broker.port(), events);
        ASSERT_TRUE(board->isReady());
    }

    void startCourt()
    {
        open({});
        publishTo("court1", relay.port());
        ASSERT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Online; }));
    }

    // Cut while the board keeps watching, once the broker has acknowledged what came before (what
    // it had not would come again, as it may at least once); the court notices at once, as its
    // connection closes.
    void cutTheNetwork()
    {
        ASSERT_TRUE(framesUntil([&] { return driver->board().waitingEvents() == 0; }));
        relay.cut();
        ASSERT_TRUE(framesUntil([&] { return visible("boardOffline"); })) << "no offline mark";
    }

    QString boardStatus()
    {
        tapAndWait("liveClick");
        tapAndWait("boardSettingsClick");
        const QString shown = text("boardStatus");
        tapAndWait("liveCloseClick");
        return shown;
    }

    // What the board got, once nothing more comes for a while.
    std::vector<QJsonObject> received(std::size_t count)
    {
        framesUntil([&] { return board->messages().size() >= count; }, 8s);
        framesUntil([] { return false; }, 500ms);
        std::vector<QJsonObject> got;
        for (const Subscription::Message &message : board->messages()) {
            EXPECT_FALSE(message.retained) << message.payload.constData();
            got.push_back(json(message.payload));
        }
        return got;
    }

    Broker broker;
    Relay relay{broker.port()};
    std::unique_ptr<Subscription> board;
};

} // namespace

TEST_F(BoardOutageTest, TheEventsOfAnOutageArriveOnceInOrderWithTheirTimesAfterIt)
{
    startCourt();
    pointFor(1);
    ASSERT_TRUE(framesUntil([&] { return board->messages().size() == 1; }));
    cutTheNetwork();
    EXPECT_TRUE(waitFor([&] { return broker.retained(status) == "offline"; }))
        << "the broker did not send the court's last will";
    const QDateTime cutAt = QDateTime::currentDateTimeUtc();
    for (int point = 0; point < 8; ++point)
        pointFor(2);
    EXPECT_EQ(boardStatus(), "The broker cannot be reached; 8 updates wait.");
    EXPECT_EQ(board->messages().size(), 1u);

    const QDateTime mendedAt = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(relay.mend());
    const std::vector<QJsonObject> got = received(9);
    ASSERT_EQ(got.size(), 9u) << "lost or sent twice";
    for (std::size_t index = 0; index < got.size(); ++index) {
        EXPECT_EQ(got[index]["seq"].toInteger(), qint64(index + 1)) << "out of order";
        EXPECT_EQ(got[index]["type"], "point");
        EXPECT_EQ(got[index]["team"], index == 0 ? 1 : 2);
        EXPECT_EQ(got[index]["score"], index == 0 ? 1 : int(index));
    }
    for (std::size_t index = 1; index < got.size(); ++index) {
        const QDateTime at = QDateTime::fromString(got[index]["at"].toString(), Qt::ISODateWithMs);
        EXPECT_TRUE(at >= cutAt.addMSecs(-1) && at <= mendedAt)
            << "the time it happened: " << got[index]["at"].toString().toStdString();
    }
    EXPECT_TRUE(framesUntil([&] { return driver->board().waitingEvents() == 0; }));
    EXPECT_EQ(boardStatus(), "Publishing to the board.");
    EXPECT_EQ(broker.retained(status), "online");
    EXPECT_EQ(broker.retained(events), "") << "a later board would replay the last point";
}

// The status in Polish, with its plural for five.
TEST_F(BoardOutageTest, TheStatusSpeaksTheScorersLanguage)
{
    startCourt();
    run(*driver, "language pl");
    EXPECT_EQ(boardStatus(), "Publikacja na tablicę.");
    cutTheNetwork();
    for (int point = 0; point < 5; ++point)
        pointFor(2);
    EXPECT_EQ(boardStatus(), "Broker jest nieosiągalny; 5 aktualizacji czeka.");
}

TEST_F(BoardOutageTest, EventsThatWaitedAtAStopAreSentAfterTheRestart)
{
    QTemporaryDir folder;
    const QString store = folder.filePath("settings.sqlite");
    makeDriver("GamePlay", store);
    startCourt();
    pointFor(1);
    ASSERT_TRUE(framesUntil([&] { return board->messages().size() == 1; }));
    cutTheNetwork();
    for (int point = 0; point < 3; ++point)
        pointFor(2);
    EXPECT_EQ(driver->board().waitingEvents(), 3);
    driver.reset();

    ASSERT_TRUE(relay.mend());
    makeDriver("GamePlay", store);
    EXPECT_EQ(driver->board().waitingEvents(), 3) << "the store lost them";
    startCourt();
    const std::vector<QJsonObject> got = received(4);
    ASSERT_EQ(got.size(), 4u) << "lost or sent twice";
    for (std::size_t index = 1; index < got.size(); ++index) {
        EXPECT_EQ(got[index]["seq"].toInteger(), qint64(index + 1));
        EXPECT_EQ(got[index]["score"], int(index));
    }
    EXPECT_TRUE(framesUntil([&] { return driver->board().waitingEvents() == 0; }));
}

TEST_F(BoardOutageTest, ALongOutageKeepsTheNewestEventsAndTellsTheScorerHowManyWereDropped)
{
    driver->board().limitQueue(10);
    startCourt();
    cutTheNetwork();
    // Short of the set's end, which would be an event more.
    for (int point = 0; point < 20; ++point)
        pointFor(1);
    EXPECT_EQ(boardStatus(), "The broker cannot be reached; 10 updates wait, 10 dropped.");

    ASSERT_TRUE(relay.mend());
    const std::vector<QJsonObject> got = received(10);
    ASSERT_EQ(got.size(), 10u) << "lost or sent twice";
    for (std::size_t index = 0; index < got.size(); ++index) {
        EXPECT_EQ(got[index]["seq"].toInteger(), qint64(11 + index)) << "out of order";
        EXPECT_EQ(got[index]["score"], int(11 + index));
    }
}
