#include "match/SetRules.h"

#include <algorithm>
#include <cstdlib>

bool isSetTarget(int points)
{
    return points == 25 || points == 15;
}

std::optional<Team> twoPointLeader(int teamAPoints, int teamBPoints)
{
    if (std::abs(teamAPoints - teamBPoints) < 2)
        return std::nullopt;
    return teamBPoints < teamAPoints ? Team::A : Team::B;
}

SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, int target)
{
    if (!isSetTarget(target))
        return {};
    const std::optional<Team> leader = twoPointLeader(teamAPoints, teamBPoints);
    if (leader && std::max(teamAPoints, teamBPoints) >= target)
        return {leader, false};
    return {std::nullopt, std::min(teamAPoints, teamBPoints) >= target - 1};
}

bool isDecidingSet(int sets, int set)
{
    return (sets == 3 || sets == 5) && set == sets;
}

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
