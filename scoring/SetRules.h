#pragma once

#include "state/Team.h"

#include <optional>

// What a point does to the end of the set, for a set played to `target` points (25 or 15).
struct PointVerdict
{
    bool setWon = false;   // the scorer reached the target with the other at least two behind
    bool deuceFrom = false; // the scorer reached the target one point ahead: win by two from now
};

bool isSetTarget(int points);
PointVerdict judgePoint(int scorerPoints, int otherPoints, int target);
// The team two or more points ahead, if one is.
std::optional<Team> twoPointLeader(int teamAPoints, int teamBPoints);

// Sets a team must win to take a match of `sets` sets (1, 3 or 5); 0 for any other count.
int setsToWinMatch(int sets);
