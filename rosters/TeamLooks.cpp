#include "rosters/TeamLooks.h"

#include "platform/store/Journal.h"
#include "teams/MatchRosters.h"
#include "teams/SavedTeam.h"
#include "teams/ShirtColours.h"

// The match opens in the journal at the screen's entry, before this step: the scoring screen's
// controller comes first in the scene.
void TeamLooks::enabled()
{
    const Journal &journal = services().journal;
    for (int side : {1, 2}) {
        const std::optional<SavedTeam> roster =
            journal.activeMatch() == 0 ? std::nullopt : rosterInPlay(journal.events(), side);
        shirts_[std::size_t(side - 1)] = roster ? QColor::fromString(roster->colour) : QColor();
        codes_[std::size_t(side - 1)] = roster ? roster->code : QString();
    }
    if (shirts_[0] == shirts_[1])
        shirts_ = {};
    emit looksChanged();
}

QString TeamLooks::colourOn(int side, const QColor &ground) const
{
    const QColor shirt = shirts_[side == 2 ? 1 : 0];
    if (!shirt.isValid())
        return {};
    return ShirtColours::readableOn(shirt, ground).name();
}
