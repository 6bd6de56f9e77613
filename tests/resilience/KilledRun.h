#pragma once

#include <QString>

#include <chrono>

struct RallyScript;

// The scene-driver program playing a script on a store file, killed (SIGKILL) a moment after it
// has shown a given number of points.
struct KilledRun
{
    QString program;
    QString storePath;
    int killAfterPoints = 0;
    std::chrono::microseconds delay{0};
};

struct KillOutcome
{
    // Points whose answer was read before the kill.
    int shownPoints = 0;
    // Empty when every answer read was an "ok" one.
    QString problem;
};

KillOutcome runUntilKilled(const KilledRun &run, const RallyScript &script);
