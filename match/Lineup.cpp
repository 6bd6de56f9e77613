#include "match/Lineup.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <algorithm>

Lineup readLineup(const Settings &settings, Team team)
{
    Lineup lineup;
    for (int slot = 1; slot <= 7; ++slot)
        lineup[slot - 1] = settings.getString(MatchKey::currentLineupKey(team, slot));
    return lineup;
}

int courtSlotOf(const Lineup &lineup, const QString &entry)
{
    const auto found = std::find(lineup.begin(), lineup.begin() + courtSlots, entry);
    return found == lineup.begin() + courtSlots ? 0 : static_cast<int>(found - lineup.begin()) + 1;
}

namespace {

// The slots a team of `players` turns through, the last being the court's last.
std::size_t lastSlotOf(int players)
{
    return static_cast<std::size_t>(std::clamp(players, 1, courtSlots) - 1);
}

} // namespace

Lineup rotatedForward(const Lineup &old, int players)
{
    const std::size_t last = lastSlotOf(players);
    Lineup lineup = old;
    for (std::size_t slot = 0; slot < last; ++slot)
        lineup[slot] = old[slot + 1];
    lineup[last] = old[courtSlots];
    lineup[courtSlots] = lineup[0];
    return lineup;
}

Lineup rotatedBack(const Lineup &old, int players)
{
    const std::size_t last = lastSlotOf(players);
    Lineup lineup = old;
    lineup[0] = old[last];
    for (std::size_t slot = 1; slot <= last; ++slot)
        lineup[slot] = old[slot - 1];
    lineup[courtSlots] = lineup[0];
    return lineup;
}
