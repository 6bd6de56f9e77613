// What a frame of the idle scoring screen costs, the clock's tick, beside a bare Qt Quick window
// whose text changes as often: the app's own loop with its time running ten times faster than the
// wall clock (a tick every 100 ms of the wall clock) and the bare window's timer at that pace.
// The two take turns, a round each (five unless the first argument says), so the machine's noise
// falls on both; it prints the CPU of every thread per frame drawn, each side's median and their
// ratio, and the batches the scene graph draws for each (and how many are clipped). Under xvfb-run
// it draws with OpenGL on Mesa's software rasterizer; with --offscreen first, with Qt Quick's
// software renderer. The window's size is the second argument (1012x1800 unless given).
#include "app/AppScenes.h"
#include "bench/support/ScoringScreen.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

constexpr double speed = 10;
constexpr double roundSeconds = 3;

double processCpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

// Counts the frames a window has drawn, on whichever thread draws them.
class DrawnFrames
{
public:
    explicit DrawnFrames(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { ++count_; },
            Qt::DirectConnection);
    }
    int count() const { return count_; }

private:
    std::atomic<int> count_ = 0;
};

// A round: the event loop left alone with one window ticking; the CPU of every thread a frame.
double millisecondsPerFrame(const DrawnFrames &frames)
{
    const int framesBefore = frames.count();
    const double cpuBefore = processCpuSeconds();
    runFor(roundSeconds);
    const int drawn = frames.count() - framesBefore;
    return drawn > 0 ? (processCpuSeconds() - cpuBefore) * 1000 / drawn : 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The bare window: a navy page with a white number that grows at the clock's pace.
struct BareWindow
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    DrawnFrames frames{window};

    BareWindow(QSize size, int interval)
    {
        window.resize(size);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nRectangle { color: \"navy\"\n"
                          "property int count: 0\n"
                          "property alias interval: timer.interval\n"
                          "property alias running: timer.running\n"
                          "Timer { id: timer; repeat: true; onTriggered: ++parent.count }\n"
                          "Text { text: parent.count; color: \"white\" } }",
                          QUrl());
        root.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(root.get());
        item->setParentItem(window.contentItem());
        item->setSize(size);
        item->setProperty("interval", interval);
        window.show();
    }
    void tick(bool running) { root->setProperty("running", running); }
};

// The scoring screen with its clock running, on the app's own loop.
struct ScoringWindow
{
    SceneDriver driver;
    DrawnFrames frames{driver.stage().window()};

    explicit ScoringWindow(QSize size)
        : driver({appScenes(), firstScene(), {}, size, nullptr, nullptr, speed})
    {
        for (const char *line : scoringScreenSetUp)
            driver.execute(QString::fromLatin1(line));
    }
};

// Runs this program again with the scene graph's renderer telling its batches: the last frame's
// figures for each window, in the order they were drawn.
void printBatches(const QString &self, const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QSG_RENDERER_DEBUG"), QStringLiteral("render"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(self, QStringList{QStringLiteral("--batches")} + arguments);
    if (!child.waitForFinished(120'000)) {
        child.kill();
        child.waitForFinished();
    }
    std::printf("%s", child.readAll().constData());
}

// In the child: the renderer's lines on its passes and their batches, the last frame's, and a c for
// each batch that is clipped. The renderer writes them on its own thread.
QMutex batchLinesLock;
QString lastFrame;
QString frameSoFar;
void keepBatchLines(QtMsgType, const QMessageLogContext &, const QString &message)
{
    static const QRegularExpression passLine(QStringLiteral("-> ((Opaque|Alpha): [^.]*batches)"));
    const QMutexLocker locked(&batchLinesLock);
    if (message.startsWith(QLatin1String("Renderer::render()"))) {
        if (!frameSoFar.isEmpty())
            lastFrame = frameSoFar;
        frameSoFar.clear();
    }
    for (const QRegularExpressionMatch &pass : passLine.globalMatch(message))
        frameSoFar += pass.captured(1) + QStringLiteral("; ");
    if (message.contains(QLatin1String("[  clip]")))
        frameSoFar += QStringLiteral("c");
}

QString lastFrameDrawn()
{
    const QMutexLocker locked(&batchLinesLock);
    return std::exchange(lastFrame, QString());
}

} // namespace

int main(int argc, char *argv[])
{
    const bool batches = argc > 1 && QByteArray(argv[1]) == "--batches";
    if (batches) {
        --argc;
        ++argv;
    }
    const bool offscreen = argc > 1 && QByteArray(argv[1]) == "--offscreen";
    if (offscreen) {
        --argc;
        ++argv;
    }
    std::optional<OffscreenApplication> offscreenApplication;
    std::optional<QGuiApplication> onScreenApplication;
    if (offscreen) {
        offscreenApplication.emplace(argc, argv);
    } else {
        QStandardPaths::setTestModeEnabled(true);
        onScreenApplication.emplace(argc, argv);
    }
    const int rounds = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, 100) : 5;
    QSize size{1012, 1800};
    if (argc > 2) {
        const QList<QByteArray> parts = QByteArray(argv[2]).split('x');
        if (parts.size() == 2 && parts[0].toInt() >= 100 && parts[1].toInt() >= 100)
            size = {parts[0].toInt(), parts[1].toInt()};
    }
    // The batches are counted at the same size.
    const QStringList passedOn{QString::number(rounds),
                               QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};

    ScoringWindow scoring(size);
    BareWindow bare(size, static_cast<int>(1000 / speed));
    if (batches) {
        qInstallMessageHandler(keepBatchLines);
        runFor(1.5);
        std::printf("%-40s %s\n", "scoring screen's batches (c: clipped)",
                    qPrintable(lastFrameDrawn()));
        scoring.driver.stage().window().hide();
        bare.tick(true);
        runFor(1.5);
        qInstallMessageHandler(nullptr);
        std::printf("%-40s %s\n", "bare window's batches (c: clipped)",
                    qPrintable(lastFrameDrawn()));
        return 0;
    }

    std::printf("%d rounds of %.0f s each, a tick every %.0f ms, %s, %d x %d\n", rounds,
                roundSeconds, 1000 / speed,
                offscreen ? "offscreen, software drawing" : "on screen, the renderer Qt picks",
                size.width(), size.height());
    // The first frames of each window (its shaders, glyphs and uploads) come before.
    runFor(1);
    bare.tick(true);
    runFor(1);
    bare.tick(false);
    std::vector<double> scoringCosts;
    std::vector<double> bareCosts;
    for (int round = 0; round < rounds; ++round) {
        scoringCosts.push_back(millisecondsPerFrame(scoring.frames));
        // The scoring screen's clock runs on, its window hidden, so that nothing but the bare
        // window draws.
        scoring.driver.stage().window().hide();
        bare.tick(true);
        bareCosts.push_back(millisecondsPerFrame(bare.frames));
        bare.tick(false);
        scoring.driver.stage().window().show();
        runFor(0.5);
        std::printf("round %d: scoring screen %6.2f ms a frame, bare window %6.2f ms a frame\n",
                    round + 1, scoringCosts.back(), bareCosts.back());
    }
    const double scoringMedian = median(scoringCosts);
    const double bareMedian = median(bareCosts);
    std::printf("CPU a frame (all threads), medians: scoring screen %.2f ms, bare window %.2f ms, "
                "%.2fx\n",
                scoringMedian, bareMedian, bareMedian > 0 ? scoringMedian / bareMedian : 0.0);
    // Qt Quick's software renderer has no batches to tell.
    if (!offscreen)
        printBatches(QCoreApplication::applicationFilePath(), passedOn);
    return 0;
}
