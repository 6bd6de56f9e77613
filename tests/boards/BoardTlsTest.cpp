#include "tests/boards/Broker.h"
#include "tests/boards/Certificates.h"
#include "tests/boards/Relay.h"
#include "tests/live/LiveClient.h"
#include "tests/scoring/ScoringFixture.h"

#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

constexpr char password[] = "tls-s3cret";

// Who signed the broker's certificate and the names it gives, and what the court makes of that.
struct Certified
{
    const char *name;
    bool byTrustedAuthority;
    const char *names;
    Board::State state;
    const char *status;
};

void PrintTo(const Certified &certificate, std::ostream *out)
{
    *out << certificate.name;
}

const Certified certified[] = {
    {"Trusted", true, "IP:127.0.0.1", Board::State::Online, "Publishing to the board."},
    {"SignedByAStranger", false, "IP:127.0.0.1", Board::State::Untrusted,
     "The broker's certificate is not trusted."},
    {"ForAnotherName", true, "DNS:elsewhere.example", Board::State::Untrusted,
     "The broker's certificate is not trusted."},
};

// The scoring screen publishing over TLS, through a relay that keeps what crosses the wire, to a
// broker of the test's own with a certificate made for the test.
class BoardTlsTest : public ScoringTest, public ::testing::WithParamInterface<Certified>
{
protected:
    bool framesUntil(const std::function<bool()> &condition)
    {
        return waitFor(
            [&] {
                run(*driver, "frames 1");
                return condition();
            },
            8s);
    }
};

} // namespace

TEST_P(BoardTlsTest, TheCourtPublishesOnlyToABrokerItTrustsAndNeverInPlainText)
{
    CertificateAuthority trusted;
    CertificateAuthority stranger;
    ASSERT_TRUE(trusted.isValid() && stranger.isValid()) << "openssl made no certificates";
    Broker broker((GetParam().byTrustedAuthority ? trusted : stranger).issue(GetParam().names));
    ASSERT_TRUE(broker.start());
    Relay relay(broker.tlsPort());
    driver->board().trust(trusted.certificate());
    open({});

    tapAndWait("liveClick");

    tapAndWait("boardSettingsClick");
    for (const QString &line :
         {QStringLiteral("type brokerHost 127.0.0.1"),
          QStringLiteral("type brokerPort %1").arg(relay.port()),
          QStringLiteral("type courtName court1"), QStringLiteral("type brokerUser court1"),
          QStringLiteral("type brokerPassword %1").arg(password)})
        run(*driver, line);
    tapAndWait("boardTlsClick");
    ASSERT_TRUE(dump("boardTlsMark")["enabled"].toBool()) << "TLS is not ticked";
    tapAndWait("boardClick");
    ASSERT_TRUE(framesUntil([&] { return text("boardStatus") == GetParam().status; }))
        << text("boardStatus").toStdString();
    EXPECT_EQ(driver->board().state(), GetParam().state);

    if (GetParam().state == Board::State::Online) {
        tapAndWait("liveCloseClick");
        pointFor(1);
        EXPECT_TRUE(framesUntil([&] {
            const QJsonObject state =
                QJsonDocument::fromJson(broker.retained("rallymark/court1/state")).object();
            return state["teams"][0]["score"].toInt() == 1;
        }));
    } else {
        EXPECT_TRUE(framesUntil([&] { return relay.sent().size() >= 2; })) << "no second try";
        tapAndWait("liveCloseClick");
        EXPECT_TRUE(visible("boardOffline"));
        EXPECT_TRUE(broker.retained("rallymark/court1/state").isEmpty());
    }
    ASSERT_FALSE(relay.sent().isEmpty());
    for (const QByteArray &sent : relay.sent()) {
        // A TLS record of the handshake comes first, before any byte of MQTT.
        EXPECT_TRUE(sent.isEmpty() || sent.startsWith('\x16'))
            << sent.left(8).toHex().toStdString();
        EXPECT_FALSE(sent.contains(password)) << "the password crossed the wire in the clear";
    }
}

INSTANTIATE_TEST_SUITE_P(Certificates, BoardTlsTest, ::testing::ValuesIn(certified),
                         [](const auto &info) { return std::string(info.param.name); });

using BoardTlsChoiceTest = ScoringTest;

// A port left at MQTT's own follows the choice; any other stays; the choice is kept for next time.
TEST_F(BoardTlsChoiceTest, APortLeftAtMqttsOwnFollowsItAndTheChoiceIsKept)
{
    open({});
    tapAndWait("liveClick");
    tapAndWait("boardSettingsClick");
    struct Switch
    {
        const char *typed;
        bool tls;
        const char *port;
    };
    for (const Switch &step : {Switch{"1883", true, "8883"}, Switch{"8883", false, "1883"},
                               Switch{"4000", true, "4000"}}) {
        run(*driver, QStringLiteral("type brokerPort %1").arg(step.typed));
        tapAndWait("boardTlsClick");
        EXPECT_EQ(dump("boardTlsMark")["enabled"].toBool(), step.tls) << step.typed;
        EXPECT_EQ(text("brokerPort"), step.port) << step.typed;
    }
    run(*driver, "type brokerHost 127.0.0.1");
    run(*driver, "type brokerPassword x");
    tapAndWait("boardClick");
    EXPECT_TRUE(driver->board().savedAddress().tls);
    open({});
    tapAndWait("liveClick");
    tapAndWait("boardSettingsClick");
    EXPECT_TRUE(dump("boardTlsMark")["enabled"].toBool()) << "the choice was not kept";
}
