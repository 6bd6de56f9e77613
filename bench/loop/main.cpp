// The app's own frame loop on the wall clock, offscreen, left alone on the main menu and on the
// scoring screen with its clock running (also with the live page on and 20 viewers that only
// listen): frames run, UI-thread wakeups a second and CPU time, beside a bare Qt Quick window, idle
// and with a text changed once a second. The seconds of each run are the first argument (30
// unless given), the window's size the second (450x800 unless given). With --on-screen first, it
// runs on the platform and renderer Qt picks (under xvfb-run, OpenGL drawn in software by Mesa)
// in place of offscreen software drawing.
#include "app/AppScenes.h"
#include "bench/support/ScoringScreen.h"
#include "IdleViewers.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

struct Sample
{
    long wakeups = 0;
    double cpuSeconds = 0;
    // Every thread's, the renderer's too where it draws on a thread of its own.
    double processCpuSeconds = 0;
    std::uint64_t frames = 0;
};

Sample sampleNow(std::uint64_t frames)
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto secondsOf = [](clockid_t clock) {
        timespec cpu{};
        clock_gettime(clock, &cpu);
        return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
    };
    // A voluntary context switch is the thread going to sleep: each one ends in a wakeup.
    return {usage.ru_nvcsw, secondsOf(CLOCK_THREAD_CPUTIME_ID), secondsOf(CLOCK_PROCESS_CPUTIME_ID),
            frames};
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

// Settles for a second, then lets the event loop run alone and prints what it cost; the CPU
// seconds of every thread.
double measure(const char *what, double seconds, const std::function<std::uint64_t()> &framesRun)
{
    runFor(1);
    const Sample before = sampleNow(framesRun());
    runFor(seconds);
    const Sample after = sampleNow(framesRun());
    const double processCpu = after.processCpuSeconds - before.processCpuSeconds;
    std::printf("%-44s %6llu frames (%5.1f/s), %6.1f UI-thread wakeups/s, CPU %6.1f ms (%.2f %%), "
                "all threads %6.1f ms (%.2f %%)\n",
                what, static_cast<unsigned long long>(after.frames - before.frames),
                static_cast<double>(after.frames - before.frames) / seconds,
                static_cast<double>(after.wakeups - before.wakeups) / seconds,
                (after.cpuSeconds - before.cpuSeconds) * 1000,
                (after.cpuSeconds - before.cpuSeconds) / seconds * 100, processCpu * 1000,
                processCpu / seconds * 100);
    return processCpu;
}

QSize windowSize{450, 800};

double appOn(const char *what, double seconds, std::initializer_list<const char *> setUp,
             int viewers = 0)
{
    SceneDriver driver({appScenes(), firstScene(), {}, windowSize, nullptr, nullptr, 1});
    for (const char *line : setUp)
        driver.execute(QString::fromLatin1(line));
    QThread viewerThread;
    IdleViewers crowd;
    if (viewers > 0) {
        const QUrl page(driver.execute(QStringLiteral("live on"))["url"].toString());
        crowd.moveToThread(&viewerThread);
        viewerThread.start();
        QMetaObject::invokeMethod(&crowd, "open", Qt::QueuedConnection,
                                  Q_ARG(quint16, static_cast<quint16>(page.port())),
                                  Q_ARG(int, viewers));
    }
    // The viewers' page heads and first updates come before what is measured.
    runFor(viewers > 0 ? 1 : 0);
    const int arrivedBefore = crowd.arrivals();
    const double cpu =
        measure(what, seconds, [&driver] { return driver.stage().scheduler().frame(); });
    if (viewers > 0) {
        std::printf("%-44s %d of %d viewers connected; %d reads brought them bytes in the %.1f s\n",
                    "", crowd.connected(), viewers, crowd.arrivals() - arrivedBefore, seconds + 1);
        QMetaObject::invokeMethod(&crowd, &IdleViewers::close, Qt::BlockingQueuedConnection);
        viewerThread.quit();
        viewerThread.wait();
    }
    return cpu;
}

double bareWindow(const char *what, double seconds, const QByteArray &scene)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(windowSize);
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        std::printf("%s: %s\n", what, qPrintable(component.errorString()));
        return 0;
    }
    item->setParentItem(window.contentItem());
    item->setSize(windowSize);
    window.show();
    return measure(what, seconds, [] { return std::uint64_t{0}; });
}

} // namespace

int main(int argc, char *argv[])
{
    const bool onScreen = argc > 1 && QByteArray(argv[1]) == "--on-screen";
    if (onScreen) {
        --argc;
        ++argv;
    }
    std::optional<OffscreenApplication> offscreen;
    std::optional<QGuiApplication> onScreenApplication;
    if (onScreen) {
        QStandardPaths::setTestModeEnabled(true);
        onScreenApplication.emplace(argc, argv);
    } else {
        offscreen.emplace(argc, argv);
    }
    const double seconds = argc > 1 ? std::max(QByteArray(argv[1]).toDouble(), 0.1) : 30.0;
    if (argc > 2) {
        const QList<QByteArray> size = QByteArray(argv[2]).split('x');
        if (size.size() == 2 && size[0].toInt() >= 100 && size[1].toInt() >= 100)
            windowSize = {size[0].toInt(), size[1].toInt()};
    }
    std::printf("each run %.1f s, %s, %d x %d\n", seconds,
                onScreen ? "on screen, the renderer Qt picks" : "offscreen, software drawing",
                windowSize.width(), windowSize.height());

    appOn("app: main menu, name page", seconds, {"scene MainMenu"});
    const double scoring = appOn("app: scoring screen, clock running", seconds, scoringScreenSetUp);
    appOn("app: the same, live page on, 20 idle viewers", seconds, scoringScreenSetUp, 20);
    bareWindow("bare Qt Quick window: idle", seconds,
               "import QtQuick\nRectangle { color: \"navy\"\n"
               "Text { text: \"idle\"; color: \"white\" } }");
    const double ticking = bareWindow(
        "bare Qt Quick window: a text changed each 1 s", seconds,
        "import QtQuick\nRectangle { color: \"navy\"\n"
        "property int count: 0\n"
        "Timer { interval: 1000; running: true; repeat: true; onTriggered: ++parent.count }\n"
        "Text { text: parent.count; color: \"white\" } }");
    std::printf("the scoring screen's CPU (all threads) over the bare window's with its ticking "
                "text: %.2fx\n",
                ticking > 0 ? scoring / ticking : 0.0);
    return 0;
}
