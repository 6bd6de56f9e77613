// The history page over a store file of 5,000 matches: the frame that opens it, then a fling
// through the list at 8,000 canvas px a second to the end and back, one frame at a time. A frame
// is the app's step, the layout a drawn frame makes (the list's new rows) and the events the
// event loop would deliver (its next page read from the file); every tenth frame is also drawn
// (a window grab, the software renderer's whole picture), and that figure is given apart. The
// goal: no frame over 16.7 ms.
#include "app/AppScenes.h"
#include "platform/store/Journal.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/PendingLayout.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = std::chrono::steady_clock;
constexpr double flingPerFrame = 8000.0 / 60;

double millisecondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

void keepMatches(SceneDriver &driver, int matches)
{
    for (int id = 1; id <= matches; ++id) {
        driver.journal().backend().write(
            JournalMatch{id,
                         JournalState::finished,
                         {{"team1", QStringLiteral("EAGLES %1").arg(id)},
                          {"team2", QStringLiteral("HAWKS %1").arg(id)},
                          {"sets", 5},
                          {"points", 25},
                          {"setsA", 3},
                          {"setsB", 2},
                          {"started", "2026-12-23T14:05:00.000"}}});
    }
}

struct Frames
{
    std::vector<double> stepped;
    std::vector<double> drawn;
};

// One frame: the step, then the layout that drawing would make; now and then the drawing too.
void frame(SceneDriver &driver, Frames &frames)
{
    const auto begin = Clock::now();
    driver.execute(QStringLiteral("frames 1"));
    layOutPendingItems(*driver.stage().window().contentItem());
    // The list asks for its next page by a posted event, which the app's event loop delivers
    // between frames; the driver's virtual frames leave it to the caller.
    QCoreApplication::sendPostedEvents();
    frames.stepped.push_back(millisecondsSince(begin));
    if (frames.stepped.size() % 10 == 0) {
        const auto drawing = Clock::now();
        driver.stage().grabScreen();
        frames.drawn.push_back(millisecondsSince(drawing));
    }
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::printf("%-34s %6zu frames: median %6.2f ms, p99 %6.2f ms, longest %6.2f ms\n", what,
                times.size(), at(0.5), at(0.99), times.back());
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    // The matches kept: 5,000 unless the first argument says.
    const int matches = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("settings.sqlite"));
    {
        SceneDriver driver({appScenes(), firstScene(), store});
        keepMatches(driver, matches);
        driver.execute(QStringLiteral("frames 1"));
    }

    SceneDriver driver({appScenes(), firstScene(), store});
    driver.execute(QStringLiteral("start"));
    driver.execute(QStringLiteral("wait 6.2"));
    driver.execute(QStringLiteral("tap openHistoryClick"));
    driver.execute(QStringLiteral("wait 0.45"));
    Frames opening;
    for (int step = 0; step < 10; ++step)
        frame(driver, opening);

    auto *list = driver.stage().sceneRoot()->findChild<QQuickItem *>(QStringLiteral("historyList"));
    if (!list)
        return 1;
    Frames fling;
    const auto contentY = [list] { return list->property("contentY").toDouble(); };
    const auto bottom = [list] {
        return list->property("contentHeight").toDouble() - list->height() +
               list->property("originY").toDouble();
    };
    // Bounded: the whole list is 5,000 rows of 296 px, about 11,000 frames each way.
    constexpr int mostFrames = 30000;
    while ((list->property("count").toInt() < matches || contentY() < bottom() - 1) &&
           fling.stepped.size() < mostFrames) {
        list->setProperty("contentY", std::min(contentY() + flingPerFrame, bottom()));
        frame(driver, fling);
    }
    const double top = list->property("originY").toDouble();
    while (contentY() > top + 1 && fling.stepped.size() < 2 * mostFrames) {
        list->setProperty("contentY", std::max(contentY() - flingPerFrame, top));
        frame(driver, fling);
    }

    std::printf("history of %d matches, rows read %d\n", matches, list->property("count").toInt());
    report("open: step and layout", opening.stepped);
    report("fling: step and layout", fling.stepped);
    report("fling: drawn (every tenth frame)", fling.drawn);
    return 0;
}
