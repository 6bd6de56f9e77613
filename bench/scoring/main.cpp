// A whole five-set match played through the real scoring screen by taps and waits, on the SQLite
// store: the cost of one rally from the tap to its labels written and committed, and the virtual
// frames per second of the match.
#include "app/AppScenes.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

namespace {

using Clock = std::chrono::steady_clock;

void setUpMatch(SceneDriver &driver)
{
    for (const char *line : {"set-int Set 5", "set-int noOfPoints 15", "set-int CurrentSet 1",
                             "set-str Team1Name EAGLES", "set-str Team2Name HAWKS", "set-int toss 1",
                             "set-int choiceSelected 1", "set-int serve 1", "set-int Originalserve 1",
                             "set-int rotation 0", "scene GamePlay"})
        driver.execute(QString::fromLatin1(line));
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    QTemporaryDir folder;
    SceneDriver driver({appScenes(), firstScene(), folder.filePath(QStringLiteral("settings.sqlite"))});
    setUpMatch(driver);

    std::vector<double> rallyMicroseconds;
    const std::uint64_t firstFrame = driver.stage().scheduler().frame();
    const auto matchStart = Clock::now();
    // Sets alternate between the teams, the fifth to team 1: 3-2, every set 15-13.
    for (int set = 1; set <= 5; ++set) {
        const QString winner = set % 2 == 1 ? QStringLiteral("addTeam1") : QStringLiteral("addTeam2");
        const QString loser = set % 2 == 1 ? QStringLiteral("addTeam2") : QStringLiteral("addTeam1");
        for (int rally = 0; rally < 28; ++rally) {
            const QString button = rally % 2 == 0 || rally >= 26 ? winner : loser;
            const auto begin = Clock::now();
            driver.execute(QStringLiteral("tap ") + button);
            driver.execute(QStringLiteral("wait 0.3"));
            rallyMicroseconds.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
        driver.execute(QStringLiteral("tap resultOKBtn"));
        driver.execute(QStringLiteral("wait 0.3"));
    }
    const std::chrono::duration<double> matchTook = Clock::now() - matchStart;
    const double frames = static_cast<double>(driver.stage().scheduler().frame() - firstFrame);

    std::sort(rallyMicroseconds.begin(), rallyMicroseconds.end());
    const double median = rallyMicroseconds[rallyMicroseconds.size() / 2];
    const double p95 = rallyMicroseconds[rallyMicroseconds.size() * 95 / 100];
    std::printf("five-set match, %zu rallies: median %.0f us per rally (tap to labels written and "
                "committed, 19 virtual frames), p95 %.0f us; %.0f virtual frames/s; summary %s\n",
                rallyMicroseconds.size(), median, p95, frames / matchTook.count(),
                driver.execute(QStringLiteral("dump gamePlayManager.matchBetween"))["text"]
                    .toString()
                    .toUtf8()
                    .constData());
    return 0;
}
