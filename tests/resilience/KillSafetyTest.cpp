#include "tests/resilience/KilledRun.h"
#include "tests/resilience/RallyScript.h"
#include "tests/resilience/StoreOnDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr std::uint32_t seed = 20261223;
constexpr int kills = 30;
constexpr int ralliesPerRun = 30;

struct KillTally
{
    int kills = 0;
    int openedWhole = 0;
    int tornStates = 0;
    int lostPoints = 0;
};

// Each run plays its own rallies on a fresh store and is killed at its own moment, all drawn from
// the one seed, so that a failing run can be played again.
KillTally killRepeatedly(const QString &program, const char *name)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> shownBeforeKill(0, ralliesPerRun - 2);
    // Up to the time of a few frames: kills land anywhere in a point's step, its key writes
    // included, however slow the machine (a sanitizer build under load) makes the frames before.
    std::uniform_int_distribution<int> delayMicroseconds(0, 60'000);
    KillTally tally;
    for (int run = 0; run < kills; ++run) {
        const QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.sqlite"));
        const RallyScript script =
            RallyScript::draw(static_cast<std::uint32_t>(random()), ralliesPerRun);
        const KillOutcome outcome =
            runUntilKilled({program, path, shownBeforeKill(random),
                            std::chrono::microseconds(delayMicroseconds(random))},
                           script);
        EXPECT_TRUE(outcome.problem.isEmpty())
            << "run " << run << ": " << outcome.problem.toStdString();

        ++tally.kills;
        const StoreOnDisk onDisk = StoreOnDisk::read(path);
        if (!onDisk.state)
            continue;
        ++tally.openedWhole;
        const RallyScript::PointState &state = *onDisk.state;
        const int points = state.scoreA + state.scoreB;
        tally.tornStates += points > ralliesPerRun || state != script.after(points);
        tally.lostPoints += std::max(0, outcome.shownPoints - points);
    }
    std::printf("%s: kills %d, opened whole %d, torn states %d, lost points %d, seed %u\n", name,
                tally.kills, tally.openedWhole, tally.tornStates, tally.lostPoints, seed);
    std::fflush(stdout);
    ::testing::Test::RecordProperty("kills", tally.kills);
    ::testing::Test::RecordProperty("openedWhole", tally.openedWhole);
    ::testing::Test::RecordProperty("tornStates", tally.tornStates);
    ::testing::Test::RecordProperty("lostPoints", tally.lostPoints);
    return tally;
}

} // namespace

TEST(KilledDriver, LeavesAWholeStoreHoldingEveryPointItShowed)
{
    const KillTally tally = killRepeatedly(QStringLiteral(SCENE_DRIVER_PATH), "frame commits");
    EXPECT_EQ(tally.openedWhole, tally.kills);
    EXPECT_EQ(tally.tornStates, 0);
    EXPECT_EQ(tally.lostPoints, 0);
}

// The same check against a store that commits each key on its own must see the torn points, or it
// would prove nothing about the real one.
TEST(KilledDriver, OnAStoreCommittingEachKeyLeavesTornPoints)
{
    const KillTally tally = killRepeatedly(QStringLiteral(PER_KEY_DRIVER_PATH), "per-key commits");
    EXPECT_EQ(tally.openedWhole, tally.kills);
    EXPECT_GT(tally.tornStates, 0);
}
