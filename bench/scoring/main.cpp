// The scoring screen through the real scene, by taps and waits, on the SQLite store. A whole
// five-set match gives the cost of one rally from the tap to its labels written and committed. One
// long set (alternate points, never two ahead) gives that cost at rally 10, 100 and 400, which
// should not grow with the set, and splits it into what is the driver's own (reading the command,
// finding the button, delivering the tap, the idle frames) and what is the rally's work.
#include "app/AppScenes.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = std::chrono::steady_clock;

void setUpMatch(SceneDriver &driver, int points)
{
    for (const QString &line :
         {QStringLiteral("set-int Set 5"), QStringLiteral("set-int noOfPoints %1").arg(points),
          QStringLiteral("set-int CurrentSet 1"), QStringLiteral("set-str Team1Name EAGLES"),
          QStringLiteral("set-str Team2Name HAWKS"), QStringLiteral("set-int toss 1"),
          QStringLiteral("set-int choiceSelected 1"), QStringLiteral("set-int serve 1"),
          QStringLiteral("set-int Originalserve 1"), QStringLiteral("set-int rotation 0"),
          QStringLiteral("scene GamePlay")})
        driver.execute(line);
}

double microsecondsOf(const std::function<void()> &work)
{
    const auto begin = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void wholeMatch(const QString &storePath)
{
    SceneDriver driver({appScenes(), firstScene(), storePath});
    setUpMatch(driver, 15);
    std::vector<double> rallyMicroseconds;
    const std::uint64_t firstFrame = driver.stage().scheduler().frame();
    const auto matchStart = Clock::now();
    // Sets alternate between the teams, the fifth to team 1: 3-2, every set 15-13.
    for (int set = 1; set <= 5; ++set) {
        const QString winner =
            set % 2 == 1 ? QStringLiteral("addTeam1") : QStringLiteral("addTeam2");
        const QString loser =
            set % 2 == 1 ? QStringLiteral("addTeam2") : QStringLiteral("addTeam1");
        for (int rally = 0; rally < 28; ++rally) {
            const QString button = rally % 2 == 0 || rally >= 26 ? winner : loser;
            rallyMicroseconds.push_back(microsecondsOf([&] {
                driver.execute(QStringLiteral("tap ") + button);
                driver.execute(QStringLiteral("wait 0.3"));
            }));
        }
        driver.execute(QStringLiteral("tap resultOKBtn"));
        driver.execute(QStringLiteral("wait 0.3"));
    }
    const std::chrono::duration<double> matchTook = Clock::now() - matchStart;
    const double frames = static_cast<double>(driver.stage().scheduler().frame() - firstFrame);

    std::sort(rallyMicroseconds.begin(), rallyMicroseconds.end());
    std::printf("five-set match, %zu rallies: median %.0f us per rally (tap to labels written and "
                "committed, 19 virtual frames), p95 %.0f us; %.0f virtual frames/s; summary %s\n",
                rallyMicroseconds.size(), median(rallyMicroseconds),
                rallyMicroseconds[rallyMicroseconds.size() * 95 / 100], frames / matchTook.count(),
                driver.execute(QStringLiteral("dump gamePlayManager.matchBetween"))["text"]
                    .toString()
                    .toUtf8()
                    .constData());
}

// One rally, in its parts: the tap command (reading it, finding the button, the hit test, the
// press and the frame it lands in) and the frames of the 0.3 s wait, in one of which the point is
// scored.
struct RallyCost
{
    double tap = 0;
    double waitWithPoint = 0;
};

void longSet(const QString &storePath)
{
    SceneDriver driver({appScenes(), firstScene(), storePath});
    setUpMatch(driver, 25);
    constexpr int rallies = 400;
    std::vector<RallyCost> costs;
    for (int rally = 1; rally <= rallies; ++rally) {
        const QString button =
            rally % 2 == 1 ? QStringLiteral("tap addTeam1") : QStringLiteral("tap addTeam2");
        RallyCost cost;
        cost.tap = microsecondsOf([&] { driver.execute(button); });
        cost.waitWithPoint = microsecondsOf([&] { driver.execute(QStringLiteral("wait 0.3")); });
        costs.push_back(cost);
    }
    // The driver's own work, with no point in it: a command read and its widget found, and the
    // same 18 frames idle.
    std::vector<double> lookups;
    std::vector<double> idleWaits;
    for (int i = 0; i < 50; ++i) {
        lookups.push_back(microsecondsOf([&] { driver.execute(QStringLiteral("dump team1Add")); }));
        idleWaits.push_back(microsecondsOf([&] { driver.execute(QStringLiteral("wait 0.3")); }));
    }
    const double lookup = median(lookups);
    const double idleWait = median(idleWaits);

    // Each figure is the median of the ten rallies up to the one named.
    const auto around = [&](int last, double RallyCost::*part) {
        std::vector<double> window;
        for (int rally = last - 9; rally <= last; ++rally)
            window.push_back(costs[static_cast<std::size_t>(rally - 1)].*part);
        return median(window);
    };
    std::printf("one long set of %d rallies (%s): the driver's command reading and lookup %.0f us, "
                "18 idle frames %.0f us\n",
                rallies,
                driver.execute(QStringLiteral("get TeamAScore"))["value"]
                    .toVariant()
                    .toString()
                    .toUtf8()
                    .constData(),
                lookup, idleWait);
    double first = 0;
    for (const int rally : {10, 100, 400}) {
        const double tap = around(rally, &RallyCost::tap);
        const double wait = around(rally, &RallyCost::waitWithPoint);
        const double whole = tap + wait;
        if (rally == 10)
            first = whole;
        std::printf(
            "  rally %3d: %.0f us in all (%.2fx rally 10); tap command %.0f us (lookup, "
            "delivery and its frame), wait %.0f us, of which the rally's own work %.0f us\n",
            rally, whole, whole / first, tap, wait, wait - idleWait);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    QTemporaryDir folder;
    wholeMatch(folder.filePath(QStringLiteral("match.sqlite")));
    longSet(folder.filePath(QStringLiteral("long-set.sqlite")));
    return 0;
}
