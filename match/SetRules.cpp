#include "match/SetRules.h"

#include <algorithm>
#include <cstdlib>

std::optional<Team> leaderBy(int teamAPoints, int teamBPoints, int lead)
{
    if (std::abs(teamAPoints - teamBPoints) < std::max(lead, 1))
        return std::nullopt;
    return teamBPoints < teamAPoints ? Team::A : Team::B;
}

SetTarget setTargetOf(const Rules &rules, int set, int points)
{
    if (points != rules.points && points != rules.decidingPoints)
        return {};
    const bool deciding = rules.isDecidingSet(set) && points == rules.decidingPoints;
    return {points, rules.lead, deciding ? rules.decidingCap : rules.cap};
}

SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, const SetTarget &target)
{
    if (target.points <= 0)
        return {};
    const int most = std::max(teamAPoints, teamBPoints);
    if (target.cap > 0 && most >= target.cap)
        return {leaderBy(teamAPoints, teamBPoints, 1), false};
    const std::optional<Team> leader = leaderBy(teamAPoints, teamBPoints, target.lead);
    if (leader && most >= target.points)
        return {leader, false};
    return {std::nullopt, std::min(teamAPoints, teamBPoints) >= target.points - 1};
}

int setsToWinMatch(int sets)
{
    Rules rules;
    rules.sets = sets;
    if (!rulesBoundBroken(rules).isEmpty())
        return 0;
    return rules.setsToWin();
}

bool isDecidingSet(int sets, int set)
{
    return setsToWinMatch(sets) > 0 && indoorRules(sets, Rules{}.points).isDecidingSet(set);
}
