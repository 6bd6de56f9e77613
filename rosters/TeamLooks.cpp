#include "rosters/TeamLooks.h"

#include "state/MatchInPlay.h"
#include "teams/MatchLooks.h"
#include "teams/MatchRosters.h"
#include "teams/SavedTeam.h"
#include "teams/ShirtColours.h"

// The match opens in the journal at the screen's entry, before this step: the scoring screen's
// controller comes first in the scene.
void TeamLooks::enabled()
{
    const QVariantMap &rosters = services().match.matchState().rosters;
    const std::array<SideLooks, 2> looks = matchLooks(rosters);
    for (std::size_t index : {0U, 1U}) {
        shirts_[index] = looks[index].shirt;
        names_[index].clear();
        if (const std::optional<SavedTeam> roster = rosterOf(rosters, int(index) + 1)) {
            for (const Player &player : roster->players) {
                if (!player.name.isEmpty())
                    names_[index].insert(QString::number(player.number), player.name);
            }
        }
    }
    emit looksChanged();
}

QString TeamLooks::colourOn(int side, const QColor &ground) const
{
    const QColor shirt = shirts_[side == 2 ? 1 : 0];
    if (!shirt.isValid())
        return {};
    return ShirtColours::readableOn(shirt, ground).name();
}
