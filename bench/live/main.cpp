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

#include <cstdio>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    const int viewers = sizeFrom("RALLYMARK_BENCH_VIEWERS", 200, 450);
    const int points = sizeFrom("RALLYMARK_BENCH_POINTS", 60, 900);

    SceneDriver driver({appScenes(), firstScene(), {}});
    openEndlessSet(driver);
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

    const PlayedPoints played =
        playPoints(driver, points, [&](int point) { return crowd.arrivalsOf(point) == viewers; });
    const std::vector<double> latencyMs = latenciesMs(played, crowd.arrivals());
    crowdThread.quit();
    crowdThread.wait();
    std::printf("live page, %d viewers, %d points: frame-to-viewer p50 %.2f ms, p99 %.2f ms, "
                "%zu of %d updates arrived; scorer's longest frame %.2f ms\n",
                viewers, points, percentile(latencyMs, 50), percentile(latencyMs, 99),
                latencyMs.size(), viewers * points, played.longestFrameMs);
    return 0;
}
