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

void writeLineup(Settings &settings, Team team, const Lineup &lineup)
{
    for (int slot = 1; slot <= 7; ++slot)
        settings.setString(MatchKey::currentLineupKey(team, slot), lineup[slot - 1]);
}

int courtSlotOf(const Lineup &lineup, const QString &entry)
{
    const auto found = std::find(lineup.begin(), lineup.begin() + 6, entry);
    return found == lineup.begin() + 6 ? 0 : static_cast<int>(found - lineup.begin()) + 1;
}

Lineup rotatedForward(const Lineup &old)
{
    return {old[1], old[2], old[3], old[4], old[5], old[6], old[1]};
}

Lineup rotatedBack(const Lineup &old)
{
    return {old[5], old[0], old[1], old[2], old[3], old[4], old[5]};
}
