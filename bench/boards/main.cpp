// One court played through the real scoring screen and other courts publishing alongside it, to a
// Mosquitto of the benchmark's own on loopback, read by board subscribers in child processes: the
// time from the frame in which a point takes effect to its arrival at each subscriber (p50, p99),
// and the scorer's longest frame. RALLYMARK_BENCH_COURTS, RALLYMARK_BENCH_SUBSCRIBERS and
// RALLYMARK_BENCH_POINTS change the size of the run.
#include "app/AppScenes.h"
#include "bench/boards/SubscriberGroups.h"
#include "bench/boards/Subscribers.h"
#include "bench/support/LiveFigures.h"
#include "boards/MosquittoClient.h"
#include "platform/store/Settings.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The broker holds a descriptor for each court and subscriber: its soft limit, which it inherits,
// goes up to the hard one.
void raiseDescriptorLimit(int needed)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= rlim_t(needed))
        return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < rlim_t(needed))
        std::fprintf(stderr, "only %llu descriptors may be open; the broker may refuse some\n",
                     static_cast<unsigned long long>(limit.rlim_cur));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], SubscriberGroups::childArgument) == 0)
        return runSubscribers(quint16(std::atoi(argv[2])), std::atoi(argv[3]));
    OffscreenApplication application(argc, argv);
    // The courts stay in this process: their clients wait on select() too, three descriptors each.
    const int courts = sizeFrom("RALLYMARK_BENCH_COURTS", 70, 70);
    const int subscribers = sizeFrom("RALLYMARK_BENCH_SUBSCRIBERS", 1000, 2000);
    const int points = sizeFrom("RALLYMARK_BENCH_POINTS", 40, 500);
    raiseDescriptorLimit(courts + subscribers + 64);

    QTemporaryDir folder;
    const quint16 port = freePort();
    QFile config(folder.filePath("mosquitto.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\nmax_connections -1\n")
                     .arg(port)
                     .toUtf8());
    config.close();
    QProcess broker;
    broker.start(QStringLiteral(MOSQUITTO_PATH), {"-c", config.fileName()});
    const auto accepts = [port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(100);
    };
    if (!broker.waitForStarted() || !serveUntil(accepts)) {
        std::fprintf(stderr, "the broker did not start\n");
        return 1;
    }

    // The other courts: a rally every 100 ms each, on a thread of their own.
    std::atomic<bool> playing = true;
    std::thread otherCourts([&] {
        std::vector<std::unique_ptr<MosquittoClient>> clients;
        for (int court = 1; court < courts; ++court) {
            clients.push_back(std::make_unique<MosquittoClient>());
            clients.back()->connectTo("127.0.0.1", port, {}, {});
        }
        for (int rally = 0; playing; ++rally) {
            for (std::size_t court = 0; court < clients.size(); ++court) {
                const QByteArray state =
                    QStringLiteral(R"({"teams":[{"score":%1},{"score":0}]})").arg(rally).toUtf8();
                clients[court]->publishState(
                    "rallymark/court" + QByteArray::number(qulonglong(court)) + "/state", state);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    SubscriberGroups board(port, subscribers);
    SceneDriver driver({appScenes(), firstScene(), {}});
    openEndlessSet(driver);
    driver.board().start({"127.0.0.1", port, "played", {}}, {});
    if (!serveUntil(
            [&] {
                return driver.board().state() == Board::State::Online &&
                       board.arrivalsOf(0) == subscribers;
            },
            30'000)) {
        std::fprintf(stderr, "court %s; only %d of %d subscribers got the first state\n",
                     driver.board().state() == Board::State::Online ? "online" : "not online",
                     board.arrivalsOf(0), subscribers);
        playing = false;
        otherCourts.join();
        broker.terminate();
        broker.waitForFinished();
        return 1;
    }

    const PlayedPoints played = playPoints(
        driver, points, [&](int point) { return board.arrivalsOf(point) == subscribers; });
    const std::vector<double> latencyMs = latenciesMs(played, board.arrivals());
    playing = false;
    otherCourts.join();
    driver.board().stop();
    broker.terminate();
    broker.waitForFinished();
    std::printf("board, %d courts, %d subscribers, %d points: frame-to-subscriber p50 %.2f ms, p99 "
                "%.2f ms, "
                "%zu of %d updates arrived; scorer's longest frame %.2f ms\n",
                courts, subscribers, points, percentile(latencyMs, 50), percentile(latencyMs, 99),
                latencyMs.size(), subscribers * points, played.longestFrameMs);
    return 0;
}
