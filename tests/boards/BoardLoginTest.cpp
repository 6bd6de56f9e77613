#include "tests/boards/BoardFixture.h"
#include "tests/boards/Relay.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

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

// A broker of MQTT 3.1.1 only: it refuses any other protocol level, as 3.1.1 asks, and accepts
// its own without a word more.
class OlderBroker
{
public:
    OlderBroker()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *court = server_.nextPendingConnection())
                QObject::connect(court, &QTcpSocket::readyRead, court,
                                 [this, court] { answer(court); });
        });
    }
    quint16 port() const { return server_.serverPort(); }
    const QList<int> &levels() const { return levels_; }

private:
    // The CONNECT's protocol level follows its protocol name.
    void answer(QTcpSocket *court)
    {
        const QByteArray connect = court->readAll();
        const qsizetype name = connect.indexOf("MQTT");
        if (name < 0 || name + 4 >= connect.size())
            return;
        const int level = connect[name + 4];
        levels_.append(level);
        court->write(QByteArray::fromHex(level == 4 ? "20020000" : "20020001"));
        if (level != 4)
            court->disconnectFromHost();
    }

    QTcpServer server_;
    QList<int> levels_;
};

} // namespace

TEST_F(BoardLoginTest, ABrokerOfAnOlderMqttGetsItsOwn)
{
    OlderBroker older;
    publishTo("court1", older.port());
    EXPECT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Online; }));
    EXPECT_EQ(older.levels().mid(0, 2), (QList<int>{5, 4})) << "MQTT 5, then 3.1.1";
}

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
    EXPECT_TRUE(framesUntil([&] { return driver->board().state() == Board::State::Denied; }));
    // The point's event was refused too, and counts as dropped.
    EXPECT_TRUE(framesUntil([&] { return driver->board().droppedEvents() == 1; }));
    EXPECT_TRUE(framesUntil([&] { return visible("boardOffline"); })) << "no offline mark";
    tapAndWait("liveClick");
    EXPECT_EQ(text("boardStatus"), "This user may not publish as this court; 1 dropped.");
    tapAndWait("liveCloseClick");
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
