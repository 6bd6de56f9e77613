// The live page with a crowd of viewers while the scorer plays: the time from the frame in which a
// point takes effect to its arrival at each viewer (p50, p99), and the scorer's longest frame.
// Loopback only; RALLYMARK_BENCH_VIEWERS and RALLYMARK_BENCH_POINTS change the size of the run.
#include "app/AppScenes.h"
#include "bench/live/ViewerCrowd.h"
#include "bench/support/LiveFigures.h"
#include "live/LiveServer.h"
#include "platform/store/Settings.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <map>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = ViewerCrowd::Clock;

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    const int viewers = sizeFrom("RALLYMARK_BENCH_VIEWERS", 200, 450);
    const int points = sizeFrom("RALLYMARK_BENCH_POINTS", 60, 900);

    SceneDriver driver({appScenes(), firstScene(), {}});
    // Points for team 1 only, in a one-set match of 999 points that never ends.
    for (const char *line : {"set-int Set 1", "set-int noOfPoints 999", "set-int CurrentSet 1",
                             "set-str Team1Name EAGLES", "set-str Team2Name HAWKS",
                             "set-int serve 1", "set-int Originalserve 1", "scene GamePlay"})
        driver.execute(QString::fromLatin1(line));
    const quint16 port = quint16(QUrl(driver.execute("live on")["url"].toString()).port());

    QThread crowdThread;
    ViewerCrowd crowd;
    crowd.moveToThread(&crowdThread);
    crowdThread.start();
    QMetaObject::invokeMethod(&crowd, "open", Q_ARG(quint16, port), Q_ARG(int, viewers));
    if (!serveUntil([&] { return driver.live().server()->viewerCount() == viewers; })) {
        std::fprintf(stderr, "only %d of %d viewers connected\n",
                     driver.live().server()->viewerCount(), viewers);
        return 1;
    }

    std::map<int, Clock::time_point> tookEffect;
    double longestFrameMs = 0;
    for (int point = 1; point <= points; ++point) {
        driver.execute("tap addTeam1");
        // Frame by frame, timed, until the point is in the store and so pushed.
        while (driver.settings().getInt("TeamAScore") < point) {
            const auto begin = Clock::now();
            driver.stage().runVirtualFrames(1);
            const auto end = Clock::now();
            longestFrameMs = std::max(
                longestFrameMs, std::chrono::duration<double, std::milli>(end - begin).count());
            tookEffect[point] = end;
        }
        serveUntil([&] { return crowd.arrivalsOf(point) == viewers; });
    }

    std::vector<double> latencyMs;
    for (const ViewerCrowd::Arrival &arrival : crowd.arrivals()) {
        const auto effect = tookEffect.find(arrival.score);
        if (effect != tookEffect.end())
            latencyMs.push_back(
                std::chrono::duration<double, std::milli>(arrival.at - effect->second).count());
    }
    crowdThread.quit();
    crowdThread.wait();
    std::printf("live page, %d viewers, %d points: frame-to-viewer p50 %.2f ms, p99 %.2f ms, "
                "%zu of %d updates arrived; scorer's longest frame %.2f ms\n",
                viewers, points, percentile(latencyMs, 50), percentile(latencyMs, 99),
                latencyMs.size(), viewers * points, longestFrameMs);
    return 0;
}
