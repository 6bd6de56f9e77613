#include "live/LiveServer.h"
#include "tests/live/LiveClient.h"
#include "tests/live/ServedScoring.h"

#include <QThread>
#include <QUrl>

#include <list>

using namespace std::chrono_literals;

namespace {

// Tight limits, so that a slow or greedy client meets them within a test's time.
LiveLimits testLimits()
{
    LiveLimits limits;
    limits.connections = 40;
    limits.requestBytes = 4096;
    limits.requestTime = 600ms;
    limits.idleTime = 800ms;
    return limits;
}

// The scoring screen served by a page with tight limits, and one viewer that must keep getting
// every point whatever the other clients do.
class HostileRequestTest : public ServedScoringTest
{
protected:
    HostileRequestTest() : ServedScoringTest(testLimits()) {}

    void SetUp() override
    {
        ServedScoringTest::SetUp();
        viewer = std::make_unique<Viewer>(port);
        ASSERT_TRUE(waitFor([&] { return !viewer->latest().isEmpty(); }));
    }

    // A point for team 1 reaches the viewer.
    void expectViewerFollows()
    {
        const int before = settings().getInt("TeamAScore");
        pointFor(1);
        EXPECT_TRUE(waitFor([&] { return viewer->latest()["teams"][0]["score"] == before + 1; }))
            << "the viewer missed a point";
    }

    std::unique_ptr<Viewer> viewer;
};

struct HostileCase
{
    const char *name;
    QByteArray request;
    // The answer's status; 0: closed without one.
    int status;
};

class HostileRequests : public HostileRequestTest, public ::testing::WithParamInterface<HostileCase>
{
};

QByteArray withHost(const QByteArray &requestLine)
{
    return requestLine + "\r\nHost: 127.0.0.1\r\n\r\n";
}

} // namespace

TEST_P(HostileRequests, AreRefusedOrClosedWhileTheViewerFollowsAndTheMatchStaysAsItWas)
{
    const HostileCase &c = GetParam();
    const std::vector<QString> keysBefore = settings().keys();
    const Exchange result = exchange(port, c.request);
    EXPECT_EQ(statusOf(result.answer), c.status) << result.answer.left(200).toStdString();
    if (c.status == 0) {
        EXPECT_TRUE(result.closed);
    }
    EXPECT_EQ(settings().keys(), keysBefore) << "a request changed the store";
    EXPECT_FALSE(result.answer.contains("root:")) << "a file outside the page was served";
    expectViewerFollows();
}

INSTANTIATE_TEST_SUITE_P(
    Live, HostileRequests,
    ::testing::Values(
        HostileCase{"post", withHost("POST /api/match HTTP/1.1"), 405},
        HostileCase{"put", "PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}", 405},
        HostileCase{"delete", withHost("DELETE /events HTTP/1.1"), 405},
        HostileCase{"dot_dot", withHost("GET /../../etc/passwd HTTP/1.1"), 404},
        HostileCase{"encoded_dot_dot", withHost("GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1"), 404},
        HostileCase{"encoded_slash", withHost("GET /api%2Fmatch HTTP/1.1"), 404},
        HostileCase{"backslash", withHost("GET /..\\..\\etc\\passwd HTTP/1.1"), 404},
        HostileCase{"megabyte_header",
                    "GET / HTTP/1.1\r\nX-Big: " + QByteArray(1 << 20, 'a') + "\r\n\r\n", 0},
        HostileCase{"long_request_line", "GET /" + QByteArray(64 * 1024, 'a') + " HTTP/1.1\r\n\r\n",
                    0},
        HostileCase{"garbage", QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), 0},
        HostileCase{"half_a_request", "GET / HTTP/1.1\r\nHost:", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HostileRequestTest, ARequestSentSlowlyIsClosedAtItsDeadline)
{
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port);
    const QByteArray request = withHost("GET / HTTP/1.1");
    // One byte every 100 ms would take seconds; the request's time is 600 ms from its first byte.
    qsizetype sent = 0;
    const bool closed = waitFor(
        [&] {
            if (slow.state() == QAbstractSocket::UnconnectedState)
                return true;
            if (sent < request.size())
                slow.write(request.mid(sent++, 1));
            QThread::msleep(100);
            return false;
        },
        3s);
    EXPECT_TRUE(closed);
    EXPECT_LT(sent, request.size()) << "the request was let to finish";
    EXPECT_EQ(slow.readAll(), QByteArray()) << "a slow request got an answer";
    expectViewerFollows();
}

TEST_F(HostileRequestTest, ConnectionsLeftOpenMakeRoomOldestFirstAndNeverPushOutTheViewer)
{
    std::list<QTcpSocket> idle;
    for (int i = 0; i < 100; ++i) {
        idle.emplace_back().connectToHost(QHostAddress::LocalHost, port);
        // Each one asks for a page and then sits on the connection.
        idle.back().write(withHost("GET /api/match HTTP/1.1"));
    }
    ASSERT_TRUE(waitFor(
        [&] {
            return std::all_of(idle.begin(), idle.end(), [](const QTcpSocket &socket) {
                return socket.bytesAvailable() > 0 ||
                       socket.state() == QAbstractSocket::UnconnectedState;
            });
        },
        5s));
    const auto open = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const QTcpSocket &socket) {
            return socket.state() == QAbstractSocket::ConnectedState;
        });
    };
    EXPECT_TRUE(waitFor([&] { return open() < testLimits().connections; }))
        << "beyond the limit, older connections were closed";
    EXPECT_TRUE(viewer->isOpen());
    expectViewerFollows();
    EXPECT_TRUE(waitFor([&] { return open() == 0; }, 3s)) << "idle connections are closed in time";
    EXPECT_TRUE(viewer->isOpen()) << "a viewer is not idle";
}

TEST_F(HostileRequestTest, AViewerThatSpeaksIsDropped)
{
    Viewer talker(port);
    ASSERT_TRUE(waitFor([&] { return !talker.latest().isEmpty(); }));
    QTcpSocket &socket = *talker.socket();
    socket.write(withHost("POST /api/match HTTP/1.1"));
    EXPECT_TRUE(waitFor([&] { return !talker.isOpen(); }));
    expectViewerFollows();
}
