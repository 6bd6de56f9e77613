// How long one rally's worth of store traffic takes, end-of-frame commit included, in memory and
// in an SQLite file.

#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/MemorySettings.h"
#include "platform/store/SqliteSettings.h"
#include "state/MatchKeys.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int warmUpRallies = 200;
constexpr int measuredRallies = 5000;

// What the scoring screen reads and writes when team A wins a point and rotates.
void rally(Settings &store)
{
    const int serve = store.getInt(MatchKey::serve);
    const int trackA = store.getInt(MatchKey::trackServeA);
    const int trackB = store.getInt(MatchKey::trackServeB);
    const int score = store.getInt(MatchKey::TeamAScore) + 1;
    const QString first = store.getString(MatchKey::currentLineupKey(Team::A, 1));
    const QString second = store.getString(MatchKey::currentLineupKey(Team::A, 2));

    store.setInt(MatchKey::trackServeA, trackA + 1);
    store.setInt(MatchKey::trackServeB, trackB);
    store.setInt(MatchKey::TeamAScore, score);
    store.setInt(MatchKey::serve, 3 - serve);
    store.setString(MatchKey::runningScoreKey(1, Team::A), QString::number(score));
    store.setString(MatchKey::currentLineupKey(Team::A, 1), second);
    store.setString(MatchKey::currentLineupKey(Team::A, 2), first);
    store.setString(MatchKey::currentLineupKey(Team::A, 7), second);
    store.commit();
}

void measure(const char *name, Settings &store)
{
    using Clock = std::chrono::steady_clock;
    store.setString(MatchKey::currentLineupKey(Team::A, 1), QStringLiteral("Ana"));
    store.setString(MatchKey::currentLineupKey(Team::A, 2), QStringLiteral("Bea"));
    for (int i = 0; i < warmUpRallies; ++i)
        rally(store);

    std::vector<double> micros;
    micros.reserve(measuredRallies);
    for (int i = 0; i < measuredRallies; ++i) {
        const auto start = Clock::now();
        rally(store);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-15s %d rallies  median %8.2f us  p95 %8.2f us\n", name, measuredRallies,
                micros[micros.size() / 2], micros[micros.size() * 95 / 100]);
}

} // namespace

int main()
{
    MemorySettings memory;
    measure("MemorySettings", memory);

    const QTemporaryDir folder;
    RecordingLog log;
    SqliteSettings sqlite(folder.filePath(QStringLiteral("settings.sqlite")), log);
    measure("SqliteSettings", sqlite);
    for (const QString &line : log.lines)
        std::printf("log: %s\n", qPrintable(line));
}
