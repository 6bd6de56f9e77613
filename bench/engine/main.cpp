// Virtual frames per second of the engine on an idle scene with one controller: the cost of the
// frame loop itself, which every scripted run and test pays.
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)
Q_IMPORT_QML_PLUGIN(RallymarkTestPlugin)

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);

    SceneDriver driver(
        {{{QStringLiteral("Idle"), QUrl(QStringLiteral("qrc:/RallymarkTest/IdleScene.qml"))}},
         QStringLiteral("Idle"),
         {}});
    driver.execute(QStringLiteral("start"));

    constexpr int framesPerRun = 60 * 60;
    constexpr int runs = 15;
    std::vector<double> framesPerSecond;
    for (int run = 0; run < runs; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        driver.stage().runVirtualFrames(framesPerRun);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        framesPerSecond.push_back(framesPerRun / took.count());
    }
    std::sort(framesPerSecond.begin(), framesPerSecond.end());
    std::printf(
        "engine idle scene, one controller: median %.0f virtual frames/s (min %.0f, max %.0f) "
        "over %d runs of %d frames\n",
        framesPerSecond[runs / 2], framesPerSecond.front(), framesPerSecond.back(), runs,
        framesPerRun);
    return 0;
}
