#pragma once

#include "state/Team.h"

#include <optional>

// What a point does to the end of the set, for a set played to `target` points (25 or 15).
struct PointVerdict
{
    bool setWon = false;    // the scorer reached the target with the other at least two behind
    bool deuceFrom = false; // the scorer reached the target one point ahead: win by two from now
};

bool isSetTarget(int points);
PointVerdict judgePoint(int scorerPoints, int otherPoints, int target);
// The team two or more points ahead, if one is.
std::optional<Team> twoPointLeader(int teamAPoints, int teamBPoints);

// Whether the set is over, and the deuce flag after the check. Right after a point (`scorer`
// given) the set is won by reaching the target exactly with the other team two or more behind,
// and reaching it one ahead raises the deuce flag. In every frame (no scorer) a raised flag ends
// the set at the first two-point lead. A target other than 25 or 15 ends no set by points.
struct SetEndCheck
{
    std::optional<Team> winner;
    bool deuce = false;
};
SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, int target, bool deuce,
                        std::optional<Team> scorer);

// Sets a team must win to take a match of `sets` sets (1, 3 or 5); 0 for any other count.
int setsToWinMatch(int sets);
