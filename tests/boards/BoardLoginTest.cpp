#include "tests/boards/BoardFixture.h"
#include "tests/boards/Relay.h"

#include <QFile>
#include <QProcess>

using namespace std::chrono_literals;

namespace {

// Two courts whose names once shared a topic, each with its own login on the broker that
// scripts/board sets up.
const std::vector<CourtLogin> courts{{"halle1", "first-s3cret", "Halle 1"},
                                     {"halle1b", "second-s3cret", "Halle-1"}};

QString topicLevel(const QString &court)
{
    QProcess tool;
    tool.start(QStringLiteral(BOARD_TOPIC_LEVEL_PATH), {court});
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

class BoardLoginTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        ASSERT_TRUE(broker.start());
        open({});
    }

    QJsonObject retainedState(const QString &court)
    {
        return json(broker.retained("rallymark/" + topicLevel(court) + "/state"));
    }

    void publishAs(const CourtLogin &login, const QString &password, quint16 port)
    {
        publishTo(login.court, port, password, login.user);
    }

    Broker broker{courts};
};

} // namespace

TEST_F(BoardLoginTest, AWrongPasswordIsTheBrokersRefusalAndIsNotTriedAgain)
{
    Relay relay(broker.port());
    publishAs(courts[0], "wrong", relay.port());
    EXPECT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Refused; }));
    EXPECT_TRUE(framesUntil([&] { return visible("boardOffline"); })) << "no offline mark";
    tapAndWait("liveClick");
    tapAndWait("boardSettingsClick");
    // Mosquitto answers a wrong password with "not authorised".
    EXPECT_EQ(text("boardStatus"), "The broker refused the login: not authorised.");
    // Three seconds in which a court that tried again would have connected three times more.
    framesUntil([] { return false; }, 3s);
    EXPECT_EQ(relay.connections(), 1) << "the refused login was tried again";

    run(*driver, "type brokerPassword " + courts[0].password);
    tapAndWait("boardClick");
    EXPECT_TRUE(framesUntil([&] { return text("boardStatus") == "Publishing to the board."; }));
    EXPECT_EQ(relay.connections(), 2);
    QFile preferences(driver->board().preferencesPath());
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    EXPECT_FALSE(preferences.readAll().contains("s3cret"))
        << "the password is kept in the keyring only";
}

TEST_F(BoardLoginTest, EachCourtHasTopicsOfItsOwnThatOnlyItMayWriteAndViewersOnlyRead)
{
    ASSERT_NE(topicLevel(courts[0].court), topicLevel(courts[1].court));
    for (const CourtLogin &login : courts) {
        publishAs(login, login.password, broker.port());
        ASSERT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Online; }))
            << login.user.toStdString();
        pointFor(1);
        EXPECT_TRUE(framesUntil([&] { return retainedState(login.court)["court"] == login.court; }))
            << "the state carries the court's name as typed";
    }
    const QJsonObject first = retainedState(courts[0].court);
    EXPECT_EQ(first["teams"][0]["score"], 1);

    // The second court's login, as the first court: the broker takes nothing from it.
    publishAs({courts[1].user, {}, courts[0].court}, courts[1].password, broker.port());
    pointFor(1);
    framesUntil([] { return false; }, 1s);
    EXPECT_EQ(retainedState(courts[0].court), first) << "a court wrote another court's topic";

    // A viewer may read, never write.
    QProcess viewer;
    viewer.start(QStringLiteral(MOSQUITTO_PUB_PATH),
                 {"-h", "127.0.0.1", "-p", QString::number(broker.viewerPort()), "-t",
                  "rallymark/" + topicLevel(courts[0].court) + "/state", "-r", "-q", "1", "-m",
                  R"({"court":"forged"})"});
    viewer.waitForFinished(5000);
    EXPECT_EQ(retainedState(courts[0].court), first) << "a viewer wrote a court's topic";
}
