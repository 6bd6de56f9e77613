// One court played through the real scoring screen and other courts publishing alongside it, to a
// Mosquitto of the benchmark's own on loopback, read by board subscribers: the time from the frame
// in which a point takes effect to its arrival at each subscriber (p50, p99), and the scorer's
// longest frame. RALLYMARK_BENCH_COURTS, RALLYMARK_BENCH_SUBSCRIBERS and RALLYMARK_BENCH_POINTS
// change the size of the run.
#include "app/AppScenes.h"
#include "bench/support/LiveFigures.h"
#include "boards/MosquittoClient.h"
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
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include <mosquitto.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = LiveClock;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Board subscribers, each its own libmosquitto connection and thread, noting when each of the
// played court's team-1 scores first reached them.
class Subscribers
{
public:
    using Arrival = LiveArrival;

    Subscribers(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto viewer = std::make_unique<Viewer>();
            viewer->owner = this;
            viewer->handle = mosquitto_new(nullptr, true, viewer.get());
            mosquitto_connect_callback_set(viewer->handle, [](mosquitto *handle, void *, int) {
                mosquitto_subscribe(handle, nullptr, "rallymark/played/state", 1);
            });
            mosquitto_message_callback_set(viewer->handle, &Subscribers::received);
            mosquitto_connect_async(viewer->handle, "127.0.0.1", port, 30);
            mosquitto_loop_start(viewer->handle);
            viewers_.push_back(std::move(viewer));
        }
    }
    ~Subscribers()
    {
        for (const auto &viewer : viewers_) {
            mosquitto_disconnect(viewer->handle);
            mosquitto_loop_stop(viewer->handle, false);
            mosquitto_destroy(viewer->handle);
        }
    }

    int arrivalsOf(int score) const
    {
        const std::lock_guard lock(mutex_);
        return int(
            std::count_if(arrivals_.begin(), arrivals_.end(),
                          [score](const Arrival &arrival) { return arrival.score == score; }));
    }
    std::vector<Arrival> arrivals() const
    {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    struct Viewer
    {
        Subscribers *owner = nullptr;
        mosquitto *handle = nullptr;
        int latest = -1;
    };

    static void received(mosquitto *, void *data, const mosquitto_message *message)
    {
        const auto now = Clock::now();
        auto *viewer = static_cast<Viewer *>(data);
        const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
        const int score = QJsonDocument::fromJson(payload)
                              .object()["teams"]
                              .toArray()[0]
                              .toObject()["score"]
                              .toInt();
        if (score == viewer->latest)
            return;
        viewer->latest = score;
        const std::lock_guard lock(viewer->owner->mutex_);
        viewer->owner->arrivals_.push_back({score, now});
    }

    std::vector<std::unique_ptr<Viewer>> viewers_;
    mutable std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    const int courts = sizeFrom("RALLYMARK_BENCH_COURTS", 70, 70);
    // libmosquitto waits on select(), so one process holds at most about 1024 descriptors, three
    // for each connection: the other courts and this many subscribers fit.
    const int subscribers = sizeFrom("RALLYMARK_BENCH_SUBSCRIBERS", 200, 200);
    const int points = sizeFrom("RALLYMARK_BENCH_POINTS", 40, 500);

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

    Subscribers board(port, subscribers);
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

    const PlayedPoints played =
        playPoints(driver, points, [&](int point) { return board.arrivalsOf(point) == subscribers; });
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
