#include "tests/live/LiveClient.h"
#include "tests/live/ServedScoring.h"

using namespace std::chrono_literals;

namespace {

// The page of a match in play, served on loopback with its usual limits: an idle connection stays
// open for 30 s, so one that closes within a test's wait was closed on purpose.
class HttpMannersTest : public ServedScoringTest
{
};

struct MannerCase
{
    const char *name;
    QByteArray request;
    int status;
    bool closed;
    // The body that must come with the answer; empty: none at all.
    const char *body;
};

class HttpManners : public HttpMannersTest, public ::testing::WithParamInterface<MannerCase>
{
};

QByteArray bodyOf(const QByteArray &answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

qsizetype contentLength(const QByteArray &answer)
{
    for (const QByteArray &line : answer.left(answer.indexOf("\r\n\r\n")).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            return line.mid(15).trimmed().toLongLong();
    return -1;
}

} // namespace

TEST_P(HttpManners, AreKeptAsTheClientAsked)
{
    const MannerCase &c = GetParam();
    const Exchange result = exchange(port, c.request);
    EXPECT_EQ(statusOf(result.answer), c.status) << result.answer.left(300).toStdString();
    EXPECT_EQ(result.closed, c.closed) << "the connection after the answer";
    const QByteArray body = bodyOf(result.answer);
    if (QByteArray(c.body).isEmpty()) {
        EXPECT_TRUE(body.isEmpty()) << body.left(100).toStdString();
    } else {
        EXPECT_TRUE(body.contains(c.body)) << body.left(100).toStdString();
        EXPECT_EQ(contentLength(result.answer), body.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Live, HttpManners,
    ::testing::Values(
        MannerCase{"keep_alive", "GET /api/match HTTP/1.1\r\nHost: x\r\n\r\n", 200, false,
                   "EAGLES"},
        MannerCase{"connection_close",
                   "GET /api/match HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 200, true,
                   "EAGLES"},
        MannerCase{"close_among_tokens",
                   "GET / HTTP/1.1\r\nHost: x\r\nconnection: TE, Close\r\n\r\n", 200, true,
                   "<!doctype html>"},
        MannerCase{"http_1_0", "GET /overlay HTTP/1.0\r\n\r\n", 200, true, "<!doctype html>"},
        MannerCase{"not_found_closes_when_asked",
                   "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404, true,
                   "Not found"},
        MannerCase{"head", "HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", 200, false, ""},
        MannerCase{"head_of_the_stream", "HEAD /events HTTP/1.1\r\nHost: x\r\n\r\n", 200, false,
                   ""},
        MannerCase{"head_with_close", "HEAD /api/match HTTP/1.0\r\n\r\n", 200, true, ""},
        MannerCase{"unknown_version", "GET / HTTP/9.9\r\nHost: x\r\n\r\n", 400, true,
                   "Bad request"},
        MannerCase{"header_without_colon", "GET / HTTP/1.1\r\nHost: x\r\nNo colon here\r\n\r\n",
                   400, true, "Bad request"},
        MannerCase{"empty_header_name", "GET / HTTP/1.1\r\n: x\r\n\r\n", 400, true, "Bad request"},
        MannerCase{"folded_header", "GET / HTTP/1.1\r\nHost: x\r\n  folded\r\n\r\n", 400, true,
                   "Bad request"},
        MannerCase{"no_version", "GET /\r\n\r\n", 400, true, "Bad request"},
        MannerCase{"bad_length", "GET / HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400, true,
                   "Bad request"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpMannersTest, AHeadAnswerAnnouncesTheBodyAGetBrings)
{
    const Exchange get = exchange(port, "GET /live.js HTTP/1.1\r\nHost: x\r\n\r\n");
    const Exchange head = exchange(port, "HEAD /live.js HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_GT(contentLength(get.answer), 0);
    EXPECT_EQ(contentLength(head.answer), contentLength(get.answer));
    EXPECT_EQ(head.answer.left(head.answer.indexOf("\r\n\r\n")),
              get.answer.left(get.answer.indexOf("\r\n\r\n")));
}

TEST_F(HttpMannersTest, AKeptConnectionAnswersEachRequestAndClosesAfterTheOneThatAsks)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QByteArray answers;
    socket.write("GET /api/match HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(waitFor([&] { return (answers += socket.readAll()).contains("EAGLES"); }));
    socket.write("PUT /api/match HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}");
    ASSERT_TRUE(waitFor([&] { return (answers += socket.readAll()).contains(" 405 "); }));
    socket.write("GET /overlay HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(waitFor([&] {
        answers += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    })) << "the last request asked to close";
    answers += socket.readAll();
    EXPECT_EQ(answers.count("HTTP/1.1 "), 3) << answers.toStdString();
    EXPECT_TRUE(answers.endsWith("</html>\n")) << "the last answer came whole before the close";
    EXPECT_FALSE(answers.contains(" 400 ")) << "the body of the PUT was read as a request";
}

namespace {

// Whether something accepts a connection at the address and port.
bool listensAt(const QHostAddress &address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    waitFor(
        [&] {
            return socket.state() != QAbstractSocket::ConnectingState &&
                   socket.state() != QAbstractSocket::HostLookupState;
        },
        2s);
    return socket.state() == QAbstractSocket::ConnectedState;
}

} // namespace

// Three loopback addresses stand for the networks: the page answers on the one it shows and on
// 127.0.0.1, never on another, and moves with the network on its port.
TEST(LiveAddressTest, ThePageListensWhereItIsShownAndOnLoopbackAndFollowsTheNetwork)
{
    QHostAddress network("127.0.0.2");
    LiveService live([&network] { return network; }, LiveLimits{});
    const QString address = live.start();
    const quint16 port = quint16(QUrl(address).port());
    EXPECT_EQ(address, QStringLiteral("http://127.0.0.2:%1/").arg(port));
    EXPECT_TRUE(listensAt(QHostAddress("127.0.0.2"), port));
    EXPECT_TRUE(listensAt(QHostAddress::LocalHost, port));
    EXPECT_FALSE(listensAt(QHostAddress("127.0.0.3"), port)) << "it listens on every interface";

    live.followNetwork();
    EXPECT_EQ(live.address(), address) << "the same network keeps the page as it was";

    network = QHostAddress("127.0.0.3");
    live.followNetwork();
    EXPECT_EQ(live.address(), QStringLiteral("http://127.0.0.3:%1/").arg(port))
        << "a new network, the same port";
    EXPECT_TRUE(listensAt(QHostAddress("127.0.0.3"), port));
    EXPECT_TRUE(listensAt(QHostAddress::LocalHost, port));
    EXPECT_FALSE(listensAt(QHostAddress("127.0.0.2"), port)) << "the old network's address";
    EXPECT_EQ(statusOf(exchange(port, "GET / HTTP/1.0\r\n\r\n").answer), 200);
}
