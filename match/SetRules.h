#pragma once

#include "state/Team.h"

#include <optional>

// The targets a set is played to: 25, or 15.
bool isSetTarget(int points);
// The team two or more points ahead, if one is.
std::optional<Team> twoPointLeader(int teamAPoints, int teamBPoints);

// How the set stands by its scores alone, for a set played to `target` points (25 or 15): won by
// the team that has reached the target with the other two or more behind, whichever events led
// there (points, or points taken back); else in deuce once both teams stand at one point short of
// the target or more, so that only a two-point lead ends it. A target other than 25 or 15 ends no
// set by points.
struct SetEndCheck
{
    std::optional<Team> winner;
    bool deuce = false;
};
SetEndCheck checkSetEnd(int teamAPoints, int teamBPoints, int target);

// Sets a team must win to take a match of `sets` sets (1, 3 or 5); 0 for any other count.
int setsToWinMatch(int sets);
// The deciding set: the last of a match of three or five sets.
bool isDecidingSet(int sets, int set);
