#pragma once

#include "match/Lineup.h"
#include "match/SetRallies.h"
#include "match/SetRules.h"

#include <array>
#include <optional>

// The rules of a rally (each step for the match's `Rules`; Indoor's when none are given), as pure
// steps on values (`RallyState`, which the match's fold keeps).

// What a rally changes: both line-ups, scores and serve runs, and the serve (1 or 2). Index 0 is
// team 1.
struct RallyState
{
    std::array<Lineup, 2> lineups;
    std::array<int, 2> scores{0, 0};
    std::array<int, 2> runs{0, 0};
    int serve = 0;
    bool operator==(const RallyState &) const = default;
};

// What removing a rally from the set gives: both line-ups and the serve become what the rallies
// left standing, in their order, give.
struct RallyRemoval
{
    std::array<Lineup, 2> lineups;  // index 0 is team 1
    std::array<int, 2> turns{0, 0}; // side-outs each line-up turned by, forward when positive
    int serve = 0;
    bool serveChanged = false;
};

// A rally won by `team`: the serve runs, the side-out rotation, the score and the serve.
RallyState scored(RallyState rally, Team team, const Rules &rules = {});
// The latest point of `team` taken back: one point off its score; when it still has a point
// standing in the set, that rally is removed, and its serve run shortens by one.
struct RallyTakeBack
{
    RallyState rally;
    std::optional<RallyRemoval> removal;
};
RallyTakeBack takenBack(RallyState rally, Team team, const SetRallies &rallies,
                        const Rules &rules = {});
// The set-ending rally of `team` withdrawn as if it had not happened: its point, its effect on
// the serve and the line-ups, and both serve runs as they were before it.
struct RallyWithdrawal
{
    RallyState rally;
    RallyRemoval removal;
};
RallyWithdrawal withdrawn(RallyState rally, Team team, const SetRallies &rallies,
                          std::array<int, 2> runsBefore, const Rules &rules = {});
