#pragma once

#include "platform/store/JournalEntry.h"
#include "state/Team.h"

#include <array>
#include <vector>

// The rallies of the set in play as the journal tells them: who served first and who won each
// rally still standing, in order. Points taken back are gone from it.
struct SetRallies
{
    int firstServer = 0; // 1 or 2; anything else when the set began with no serve
    std::vector<Team> winners;
    bool operator==(const SetRallies &) const = default;
};

SetRallies currentSetRallies(const std::vector<JournalEntry> &events);

// What the rallies give, in their order: who serves next, and how many times each team won the
// serve back (and so rotated). `fallback` serves when no rally stands and the set had no first
// server.
int serverAfter(const SetRallies &rallies, Team fallback);
std::array<int, 2> sideOutsWon(const SetRallies &rallies);

// The rallies without the latest one won by `team`; unchanged when it won none.
SetRallies withoutLatestOf(SetRallies rallies, Team team);
