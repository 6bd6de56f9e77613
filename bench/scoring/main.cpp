// The scoring screen through the real scene, by taps and waits, on the SQLite store. A whole
// five-set match gives the cost of one rally from the tap to its labels written and committed. One
// long set (alternate points, never two ahead) gives that cost late in the set beside early, which
// should be the same, as the whole rally (from the tap to the screen drawn) and as the rally's own
// work (the frame it is scored in), on the SQLite store and on the in-memory one.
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

double microsecondsSince(Clock::time_point begin)
{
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

// One set of 25 points played with alternate points, so that it never ends: a driver of its own
// on a store of its own, at the rally it has reached.
class LongSet
{
public:
    LongSet(const QString &storePath, int rallies) : driver_({appScenes(), firstScene(), storePath})
    {
        setUpMatch(driver_, 25);
        for (int rally = 0; rally < rallies; ++rally)
            play();
    }

    // One rally, frame by frame: the tap command (reading it, finding the button, the hit test and
    // the press), the frames of the button's wait up to the one in which the point is scored, and
    // the screen laid out and drawn after it. The point's frame is the rally's own work: the
    // handler, the journal's append, the fold, the keys written and the store's commit.
    struct Cost
    {
        double point = 0;
        double whole = 0;
    };
    Cost play()
    {
        const QString tap =
            rally_++ % 2 == 0 ? QStringLiteral("tap addTeam1") : QStringLiteral("tap addTeam2");
        const std::size_t events = driver_.journal().events().size();
        Cost cost;
        const auto begin = Clock::now();
        driver_.execute(tap);
        // The wait is 0.3 s of frames; a tap that scored nothing ends it all the same.
        for (int frame = 0; frame < 60 && driver_.journal().events().size() == events; ++frame)
            cost.point = microsecondsOf([&] { driver_.stage().runVirtualFrames(1); });
        // Virtual frames do not draw: the screen is laid out and drawn as the window would be.
        driver_.stage().grabScreen();
        cost.whole = microsecondsSince(begin);
        driver_.execute(QStringLiteral("wait 0.3"));
        return cost;
    }
    // A frame with nothing in it, beside which the point's frame is timed.
    double idleFrame()
    {
        return microsecondsOf([&] { driver_.stage().runVirtualFrames(1); });
    }

private:
    SceneDriver driver_;
    int rally_ = 0;
};

// Early and late rallies of a long set, measured side by side: two sets, one at the early rally
// (20) and one at rally 360 after their untimed warm-up, take turns rally by rally (which goes
// first alternates), so that the machine's noise and the process's warm-up fall on both alike. The
// rally's own work is the point's frame less the median idle frame of the same set, measured in
// turns too.
struct SideBySide
{
    double earlyWork = 0, lateWork = 0, earlyWhole = 0, lateWhole = 0;
};

SideBySide sideBySide(const QTemporaryDir &folder, bool inMemory, int earlyRally, int run)
{
    constexpr int warmUpTurns = 5;
    constexpr int turns = 40;
    const auto store = [&](const char *name) {
        return inMemory ? QString()
                        : folder.filePath(QStringLiteral("%1-%2.sqlite").arg(name).arg(run));
    };
    LongSet early(store("early"), earlyRally - warmUpTurns);
    LongSet late(store("late"), 360 - warmUpTurns);
    std::vector<LongSet::Cost> earlyCosts, lateCosts;
    std::vector<double> earlyIdle, lateIdle;
    for (int turn = -warmUpTurns; turn < turns; ++turn) {
        const bool earlyFirst = turn % 2 == 0;
        LongSet &first = earlyFirst ? early : late;
        LongSet &second = earlyFirst ? late : early;
        const LongSet::Cost a = first.play();
        const LongSet::Cost b = second.play();
        const double idleA = first.idleFrame();
        const double idleB = second.idleFrame();
        // The first turns draw the screens for the first time and fill the caches: untimed.
        if (turn < 0)
            continue;
        (earlyFirst ? earlyCosts : lateCosts).push_back(a);
        (earlyFirst ? lateCosts : earlyCosts).push_back(b);
        (earlyFirst ? earlyIdle : lateIdle).push_back(idleA);
        (earlyFirst ? lateIdle : earlyIdle).push_back(idleB);
    }
    const auto medianOf = [](const std::vector<LongSet::Cost> &costs, double LongSet::Cost::*part) {
        std::vector<double> values;
        for (const LongSet::Cost &cost : costs)
            values.push_back(cost.*part);
        return median(values);
    };
    return {medianOf(earlyCosts, &LongSet::Cost::point) - median(earlyIdle),
            medianOf(lateCosts, &LongSet::Cost::point) - median(lateIdle),
            medianOf(earlyCosts, &LongSet::Cost::whole),
            medianOf(lateCosts, &LongSet::Cost::whole)};
}

// On the SQLite store, and on the in-memory one, which leaves out what the store's commits cost.
void longSets(const QTemporaryDir &folder, bool inMemory, int earlyRally = 20)
{
    constexpr int runs = 5;
    std::printf("one long set on the %s store, rallies %d-%d beside rallies 361-400 in turns, "
                "medians of 40 (warm-up untimed), %d runs:\n",
                inMemory ? "in-memory" : "SQLite", earlyRally + 1, earlyRally + 40, runs);
    std::vector<double> workRatios, wholeRatios;
    for (int run = 0; run < runs; ++run) {
        const SideBySide figures = sideBySide(folder, inMemory, earlyRally, run);
        workRatios.push_back(figures.lateWork / figures.earlyWork);
        wholeRatios.push_back(figures.lateWhole / figures.earlyWhole);
        std::printf(
            "  run %d: the rally's own work (its frame) %.0f us early, %.0f us late (%.2fx); "
            "the whole rally (tap to drawn) %.0f us early, %.0f us late (%.2fx)\n",
            run + 1, figures.earlyWork, figures.lateWork, workRatios.back(), figures.earlyWhole,
            figures.lateWhole, wholeRatios.back());
    }
    std::printf("  late / early, median of %d runs: the rally's own work %.2fx, the whole rally "
                "%.2fx (1.00: a rally costs the same however long the set)\n",
                runs, median(workRatios), median(wholeRatios));
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    QTemporaryDir folder;
    wholeMatch(folder.filePath(QStringLiteral("match.sqlite")));
    longSets(folder, false);
    longSets(folder, true);
    // Both sets' scores in three digits (100-120 beside 180-200): a score's digits fitted to its
    // label cost more from 100 on, which this leaves out of the comparison.
    longSets(folder, true, 200);
    return 0;
}
