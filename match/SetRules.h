#pragma once

#include "match/Rules.h"
#include "state/Team.h"

#include <optional>

// The team `lead` or more points ahead, if one is.
std::optional<Team> leaderBy(int teamAPoints, int teamBPoints, int lead);

// What ends the set in play: its target, the lead it needs there, and its cap (0 for none).
struct SetTarget
{
    int points = 0;
    int lead = 0;
    int cap = 0;
};
// The target of set `set` played to `points` (the rules' or, once the scorer has answered, the
// deciding set's): the deciding set's cap when it is played to the deciding set's points. Any
// other target (a spoilt key) ends no set.
SetTarget setTargetOf(const Rules &rules, int set, int points);

// How the set stands by its scores alone: won by the team that has reached the target with the
// lead the rules ask for, or that has reached the cap ahead, whichever events led there (points,
// or points taken back); else in deuce once both teams stand at one point short of the target or
// more, so that only the lead (or the cap) ends it. A target of no points ends no set.
struct SetEndCheck
{
    std::optional<Team> winner;
    bool deuce = false;
};
SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, const SetTarget &target);

// Sets a team must win to take a match of `sets` sets, as the match keys hold the count; 0 for a
// count no match is played over.
int setsToWinMatch(int sets);
// The deciding set: the last of a match of more than one set.
bool isDecidingSet(int sets, int set);
