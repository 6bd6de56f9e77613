#include "live/LiveServer.h"
#include "tests/live/LiveClient.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QByteArray alive = "event: alive\ndata: alive\n\n";

// The live page's server alone, with a short keep-alive, and one viewer reading its raw stream.
class KeepAliveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LiveLimits limits;
        limits.keepAlive = 400ms;
        server = std::make_unique<LiveServer>(limits);
        server->publish(R"({"score":1})");
        const quint16 port = server->listenOn({QHostAddress(QHostAddress::LocalHost)}, 0);
        ASSERT_NE(port, 0);
        // Before the viewer asks, so the interval cannot have started earlier.
        sinceAsked.start();
        viewer.connectToHost(QHostAddress::LocalHost, port);
        viewer.write("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_TRUE(waitFor([&] { return received().contains("data: {\"score\":1}\n\n"); }));
        received_.clear();
    }

    QByteArray received()
    {
        received_ += viewer.readAll();
        return received_;
    }

    std::unique_ptr<LiveServer> server;
    QElapsedTimer sinceAsked;
    QTcpSocket viewer;
    QByteArray received_;
};

} // namespace

TEST_F(KeepAliveTest,
       AQuietViewerHearsOnlyThatTheScorerIsThereAfterTheIntervalAndAnUpdateStartsItAgain)
{
    ASSERT_TRUE(waitFor([&] { return received().contains("\n\n"); }, 5s));
    EXPECT_GE(sinceAsked.elapsed(), 400) << "a keep-alive came before the interval";
    EXPECT_EQ(received(), alive);

    received_.clear();
    server->publish(R"({"score":2})");
    QElapsedTimer quiet;
    quiet.start();
    ASSERT_TRUE(waitFor([&] { return received().contains(alive); }, 5s));
    EXPECT_GE(quiet.elapsed(), 400) << "the update did not start the interval again";
    EXPECT_EQ(received(), "data: {\"score\":2}\n\n" + alive);
    EXPECT_EQ(viewer.state(), QAbstractSocket::ConnectedState);
}
