#include "match/Rally.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <algorithm>

namespace {

std::size_t indexOf(Team team)
{
    return static_cast<std::size_t>(teamNumber(team) - 1);
}

bool hasStandingPoint(const SetRallies &rallies, Team team)
{
    return std::find(rallies.winners.begin(), rallies.winners.end(), team) != rallies.winners.end();
}

// Turns a line-up by whole side-outs, forward for a positive count.
Lineup turned(Lineup lineup, int sideOuts)
{
    for (; sideOuts > 0; --sideOuts)
        lineup = rotatedForward(lineup);
    for (; sideOuts < 0; ++sideOuts)
        lineup = rotatedBack(lineup);
    return lineup;
}

RallyRemoval removeRally(Settings &match, const SetRallies &rallies, Team team)
{
    const SetRallies left = withoutLatestOf(rallies, team);
    const std::array<int, 2> before = sideOutsWon(rallies);
    const std::array<int, 2> after = sideOutsWon(left);
    RallyRemoval removal;
    for (const Team side : {Team::A, Team::B}) {
        const std::size_t index = indexOf(side);
        const int change = after[index] - before[index];
        Lineup &lineup = removal.lineups[index];
        lineup = turned(readLineup(match, side), change);
        if (change != 0)
            writeLineup(match, side, lineup);
    }
    removal.serve = serverAfter(left, otherTeam(team));
    removal.serveChanged = removal.serve != match.getInt(MatchKey::serve);
    if (removal.serveChanged)
        match.setInt(MatchKey::serve, removal.serve);
    return removal;
}

} // namespace

PointOutcome scorePoint(Settings &match, Team team)
{
    const Team other = otherTeam(team);
    match.setInt(MatchKey::serveRunKey(other), 0);
    match.setInt(MatchKey::serveRunKey(team), match.getInt(MatchKey::serveRunKey(team)) + 1);

    PointOutcome outcome;
    outcome.lineup = readLineup(match, team);
    // A side-out: the team wins the serve back and rotates.
    if (match.getInt(MatchKey::serve) != teamNumber(team)) {
        outcome.lineup = rotatedForward(outcome.lineup);
        writeLineup(match, team, outcome.lineup);
    }

    outcome.points = match.getInt(MatchKey::scoreKey(team)) + 1;
    match.setInt(MatchKey::scoreKey(team), outcome.points);
    outcome.setEnd =
        checkSetEnd(match.getInt(MatchKey::TeamAScore), match.getInt(MatchKey::TeamBScore),
                    match.getInt(MatchKey::noOfPoints));
    match.setInt(MatchKey::serve, teamNumber(team));
    return outcome;
}

TakeBackOutcome takeBackPoint(Settings &match, Team team, const SetRallies &rallies)
{
    TakeBackOutcome outcome;
    outcome.points = match.getInt(MatchKey::scoreKey(team)) - 1;
    match.setInt(MatchKey::scoreKey(team), outcome.points);
    // Below 0 nothing but the score moves.
    if (outcome.points < 0)
        return outcome;
    if (hasStandingPoint(rallies, team))
        outcome.removal = removeRally(match, rallies, team);
    match.setInt(MatchKey::serveRunKey(team), match.getInt(MatchKey::serveRunKey(team)) - 1);
    return outcome;
}

WithdrawOutcome withdrawPoint(Settings &match, Team team, const SetRallies &rallies,
                              std::array<int, 2> runsBefore)
{
    WithdrawOutcome outcome;
    outcome.points = match.getInt(MatchKey::scoreKey(team)) - 1;
    match.setInt(MatchKey::scoreKey(team), outcome.points);
    outcome.removal = removeRally(match, rallies, team);
    match.setInt(MatchKey::trackServeA, runsBefore[0]);
    match.setInt(MatchKey::trackServeB, runsBefore[1]);
    return outcome;
}
