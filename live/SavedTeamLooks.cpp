#include "live/SavedTeamLooks.h"

#include "match/MatchState.h"
#include "teams/MatchLooks.h"
#include "teams/MatchRosters.h"
#include "teams/SavedTeam.h"
#include "teams/ShirtColours.h"

#include <QJsonArray>

namespace {

// The board's card, the lightest ground a team's colour is drawn on by the pages.
const QColor pagesGround(0x16, 0x23, 0x3d);

// A side shown by its players, each as the scoresheet names them ("7 ANNA").
QJsonArray playersNamed(const QJsonArray &players, const std::optional<SavedTeam> &roster)
{
    QJsonArray named;
    for (const QJsonValue &entry : players)
        named.append(playerNamed(roster, entry.toString()));
    return named;
}

} // namespace

QJsonObject withSavedTeamLooks(QJsonObject snapshot, const MatchState &match)
{
    const std::array<SideLooks, 2> looks = matchLooks(match.rosters);
    QJsonArray teams = snapshot.value("teams").toArray();
    for (qsizetype index : {0, 1}) {
        const SideLooks &side = looks[std::size_t(index)];
        QJsonObject team = teams.at(index).toObject();
        if (side.shirt.isValid())
            team.insert("colour", ShirtColours::readableOn(side.shirt, pagesGround).name());
        if (!side.code.isEmpty())
            team.insert("code", side.code);
        if (const std::optional<SavedTeam> roster = rosterOf(match.rosters, int(index) + 1);
            roster && team.contains("players"))
            team.insert("playersNamed", playersNamed(team.value("players").toArray(), roster));
        teams.replace(index, team);
    }
    snapshot.insert("teams", teams);
    return snapshot;
}
