#include "match/SetRules.h"

#include <cstdlib>

bool isSetTarget(int points)
{
    return points == 25 || points == 15;
}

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

SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, int target, bool deuce,
                        std::optional<Team> scorer)
{
    if (!scorer) {
        if (const std::optional<Team> leader = twoPointLeader(teamAPoints, teamBPoints);
            deuce && leader)
            return {leader, false};
        return {std::nullopt, deuce};
    }
    if (!isSetTarget(target))
        return {std::nullopt, deuce};
    const bool teamA = *scorer == Team::A;
    const PointVerdict verdict =
        judgePoint(teamA ? teamAPoints : teamBPoints, teamA ? teamBPoints : teamAPoints, target);
    SetEndCheck check{std::nullopt, deuce};
    if (verdict.setWon)
        check = {scorer, false};
    if (verdict.deuceFrom)
        check.deuce = true;
    return check;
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
