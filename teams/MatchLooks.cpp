#include "teams/MatchLooks.h"

#include "teams/MatchRosters.h"
#include "teams/SavedTeam.h"

std::array<SideLooks, 2> matchLooks(const QVariantMap &setupRosters)
{
    std::array<SideLooks, 2> looks;
    for (int side : {1, 2}) {
        if (const std::optional<SavedTeam> roster = rosterOf(setupRosters, side))
            looks[std::size_t(side - 1)] = {QColor::fromString(roster->colour), roster->code};
    }
    if (looks[0].shirt == looks[1].shirt)
        looks[0].shirt = looks[1].shirt = QColor();
    return looks;
}
