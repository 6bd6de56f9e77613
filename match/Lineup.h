#pragma once

#include "match/Rules.h"
#include "state/Team.h"

#include <QString>

#include <array>

class Settings;

// A team's current line-up: slots 1 to 6 in side-out rotation order, and slot 7, the copy of slot
// 1 that the forward rotation takes the new slot 6 from. Index 0 is slot 1.
using Lineup = std::array<QString, 7>;
// The slots on court: the most players a side has (the rules' `players` stand in the first ones).
inline constexpr int courtSlots = static_cast<int>(std::tuple_size_v<Lineup>) - 1;

Lineup readLineup(const Settings &settings, Team team);

// The court slot (1 to 6) the entry stands in, 0 when it stands in none.
int courtSlotOf(const Lineup &lineup, const QString &entry);

// A side-out for a team of `players` on court: the player of slot 2 moves to slot 1 and so on,
// slot 1 moves to the last. A team that serves in a fixed order turns the same way: the next in
// the order (of two, the other player) serves.
Lineup rotatedForward(const Lineup &lineup, int players = Rules{}.players);
// The side-out taken back.
Lineup rotatedBack(const Lineup &lineup, int players = Rules{}.players);
