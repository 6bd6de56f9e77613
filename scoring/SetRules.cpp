/*
 * Pure rules for ending a set and a match, with no state kept.
 */
#include "scoring/SetRules.h"

#include <cstdlib>

bool isSetTarget(int points)
{
    return points == 25 || points == 15;
}

// To 25, 25-23 wins and 25-24 starts deuce; 26-24 gives neither and is left to twoPointLeader.
PointVerdict judgePoint(int scorerPoints, int otherPoints, int target)
{
    // Only reaching the target exactly wins outright; past it, the two-point margin decides.
    return {scorerPoints == target && otherPoints <= target - 2,
            scorerPoints == target && otherPoints == target - 1};
}

std::optional<Team> twoPointLeader(int teamAPoints, int teamBPoints)
{
    if (std::abs(teamAPoints - teamBPoints) < 2)
        return std::nullopt;
    return teamBPoints < teamAPoints ? Team::A : Team::B;
}

// More than half of the sets.
int setsToWinMatch(int sets)
{
    switch (sets) {
    case 1:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}
