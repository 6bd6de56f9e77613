#include "match/Rally.h"

#include <algorithm>

namespace {

bool hasStandingPoint(const SetRallies &rallies, Team team)
{
    return std::find(rallies.winners.begin(), rallies.winners.end(), team) != rallies.winners.end();
}

// Turns a line-up by whole side-outs, forward for a positive count.
Lineup turned(Lineup lineup, int sideOuts, int players)
{
    for (; sideOuts > 0; --sideOuts)
        lineup = rotatedForward(lineup, players);
    for (; sideOuts < 0; ++sideOuts)
        lineup = rotatedBack(lineup, players);
    return lineup;
}

RallyRemoval removeRally(RallyState &rally, const SetRallies &rallies, Team team, int players)
{
    const SetRallies left = withoutLatestOf(rallies, team);
    const std::array<int, 2> before = sideOutsWon(rallies);
    const std::array<int, 2> after = sideOutsWon(left);
    RallyRemoval removal;
    for (const Team side : {Team::A, Team::B}) {
        const std::size_t index = teamIndex(side);
        removal.turns[index] = after[index] - before[index];
        rally.lineups[index] = turned(rally.lineups[index], removal.turns[index], players);
        removal.lineups[index] = rally.lineups[index];
    }
    removal.serve = serverAfter(left, otherTeam(team));
    removal.serveChanged = removal.serve != rally.serve;
    rally.serve = removal.serve;
    return removal;
}

} // namespace

RallyState scored(RallyState rally, Team team, const Rules &rules)
{
    const std::size_t index = teamIndex(team);
    rally.runs[teamIndex(otherTeam(team))] = 0;
    ++rally.runs[index];
    // A side-out: the team wins the serve back and rotates.
    if (rally.serve != teamNumber(team))
        rally.lineups[index] = rotatedForward(rally.lineups[index], rules.players);
    ++rally.scores[index];
    rally.serve = teamNumber(team);
    return rally;
}

RallyTakeBack takenBack(RallyState rally, Team team, const SetRallies &rallies, const Rules &rules)
{
    const std::size_t index = teamIndex(team);
    RallyTakeBack outcome;
    --rally.scores[index];
    // Below 0 nothing but the score moves.
    if (rally.scores[index] >= 0) {
        if (hasStandingPoint(rallies, team))
            outcome.removal = removeRally(rally, rallies, team, rules.players);
        --rally.runs[index];
    }
    outcome.rally = std::move(rally);
    return outcome;
}

RallyWithdrawal withdrawn(RallyState rally, Team team, const SetRallies &rallies,
                          std::array<int, 2> runsBefore, const Rules &rules)
{
    --rally.scores[teamIndex(team)];
    RallyWithdrawal outcome;
    outcome.removal = removeRally(rally, rallies, team, rules.players);
    rally.runs = runsBefore;
    outcome.rally = std::move(rally);
    return outcome;
}
