// One court played through the real scoring screen and other courts publishing alongside it (a
// rally every 10 s each, the design load), to a Mosquitto of the benchmark's own on loopback, read
// by board subscribers in child processes with the board page's own subscription (every court's
// state): the time from the frame in which a point takes effect to its arrival at each subscriber
// (p50, p99) and the scorer's longest frame, beside the floor: the same states published by a bare
// libmosquitto client, from its publish call to each arrival. RALLYMARK_BENCH_COURTS,
// RALLYMARK_BENCH_SUBSCRIBERS and RALLYMARK_BENCH_POINTS change the size of the run.
#include "app/AppScenes.h"
#include "bench/boards/SubscriberGroups.h"
#include "bench/boards/Subscribers.h"
#include "bench/support/LiveFigures.h"
#include "boards/MosquittoClient.h"
#include "live/LiveSnapshot.h"
#include "platform/store/Settings.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

#include <mosquitto.h>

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

// The floor: the court's own state, its team-1 score counting from `first`, published retained at
// least once by a bare libmosquitto client as fast as every subscriber takes it; when each went.
PlayedPoints publishBare(quint16 port, QJsonObject state, int first, int count,
                         const std::function<bool(int score)> &arrived)
{
    PlayedPoints published;
    mosquitto *client = mosquitto_new(nullptr, true, nullptr);
    if (!client || mosquitto_connect(client, "127.0.0.1", port, 30) != MOSQ_ERR_SUCCESS ||
        mosquitto_loop_start(client) != MOSQ_ERR_SUCCESS) {
        std::fprintf(stderr, "the floor's publisher did not connect\n");
        mosquitto_destroy(client);
        return published;
    }
    for (int score = first; score < first + count; ++score) {
        QJsonArray teams = state["teams"].toArray();
        QJsonObject team = teams[0].toObject();
        team["score"] = score;
        teams[0] = team;
        state["teams"] = teams;
        const QByteArray payload = QJsonDocument(state).toJson(QJsonDocument::Compact);
        published.tookEffect[score] = LiveClock::now();
        mosquitto_publish(client, nullptr, "rallymark/played/state", int(payload.size()),
                          payload.constData(), 1, true);
        if (!serveUntil([&] { return arrived(score); }))
            break;
    }
    mosquitto_disconnect(client);
    mosquitto_loop_stop(client, false);
    mosquitto_destroy(client);
    return published;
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

    // The other courts: a rally every 10 s each, spread over the 10 s, on a thread of their own.
    std::atomic<bool> playing = true;
    std::thread otherCourts([&] {
        std::vector<std::unique_ptr<MosquittoClient>> clients;
        for (int court = 1; court < courts; ++court) {
            clients.push_back(std::make_unique<MosquittoClient>());
            clients.back()->connectTo("127.0.0.1", port, {}, {});
        }
        const auto gap =
            std::chrono::milliseconds(10'000) / std::max<std::size_t>(clients.size(), 1);
        for (int rally = 0; playing; ++rally) {
            for (std::size_t court = 0; court < clients.size() && playing; ++court) {
                const QByteArray state =
                    QStringLiteral(R"({"teams":[{"score":%1},{"score":0}]})").arg(rally).toUtf8();
                clients[court]->publishState(
                    "rallymark/court" + QByteArray::number(qulonglong(court)) + "/state", state);
                std::this_thread::sleep_for(gap);
            }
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
    driver.board().stop();
    const PlayedPoints floor =
        publishBare(port, liveSnapshot(driver.settings(), std::nullopt), points + 1, points,
                    [&](int score) { return board.arrivalsOf(score) == subscribers; });
    const std::vector<double> floorMs = latenciesMs(floor, board.arrivals());
    playing = false;
    otherCourts.join();
    broker.terminate();
    broker.waitForFinished();
    std::printf(
        "board, %d courts (a rally every 10 s each), %d subscribers to every court's state, "
        "%d points:\n",
        courts, subscribers, points);
    std::printf("  the court: frame-to-subscriber p50 %.2f ms, p99 %.2f ms, %zu of %d updates "
                "arrived; scorer's longest frame %.2f ms\n",
                percentile(latencyMs, 50), percentile(latencyMs, 99), latencyMs.size(),
                subscribers * points, played.longestFrameMs);
    std::printf(
        "  the floor, a bare libmosquitto publisher: publish-to-subscriber p50 %.2f ms, p99 "
        "%.2f ms, %zu of %d updates arrived\n",
        percentile(floorMs, 50), percentile(floorMs, 99), floorMs.size(), subscribers * points);
    std::printf("  the court over the floor: p50 %.2fx, p99 %.2fx\n",
                percentile(latencyMs, 50) / percentile(floorMs, 50),
                percentile(latencyMs, 99) / percentile(floorMs, 99));
    return 0;
}
