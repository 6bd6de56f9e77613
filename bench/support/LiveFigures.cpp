#include "bench/support/LiveFigures.h"

#include "platform/store/Settings.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

int sizeFrom(const char *variable, int fallback, int most)
{
    const int value = qEnvironmentVariableIntValue(variable);
    return value > 0 ? std::min(value, most) : fallback;
}

bool serveUntil(const std::function<bool()> &condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return condition();
}

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * std::size_t(percent) / 100)];
}

void openEndlessSet(SceneDriver &driver)
{
    for (const char *line : {"set-int Set 1", "set-int noOfPoints 999", "set-int CurrentSet 1",
                             "set-str Team1Name EAGLES", "set-str Team2Name HAWKS",
                             "set-int serve 1", "set-int Originalserve 1", "scene GamePlay"})
        driver.execute(QString::fromLatin1(line));
}

PlayedPoints playPoints(SceneDriver &driver, int points,
                        const std::function<bool(int point)> &arrived)
{
    PlayedPoints played;
    for (int point = 1; point <= points; ++point) {
        driver.execute(QStringLiteral("tap addTeam1"));
        while (driver.settings().getInt(QStringLiteral("TeamAScore")) < point) {
            const auto begin = LiveClock::now();
            driver.stage().runVirtualFrames(1);
            const auto end = LiveClock::now();
            played.longestFrameMs =
                std::max(played.longestFrameMs,
                         std::chrono::duration<double, std::milli>(end - begin).count());
            played.tookEffect[point] = end;
        }
        serveUntil([&] { return arrived(point); });
    }
    return played;
}

std::vector<double> latenciesMs(const PlayedPoints &played,
                                const std::vector<LiveArrival> &arrivals)
{
    std::vector<double> latencies;
    for (const LiveArrival &arrival : arrivals) {
        const auto effect = played.tookEffect.find(arrival.score);
        if (effect != played.tookEffect.end())
            latencies.push_back(
                std::chrono::duration<double, std::milli>(arrival.at - effect->second).count());
    }
    return latencies;
}
