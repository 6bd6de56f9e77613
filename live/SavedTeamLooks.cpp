#include "live/SavedTeamLooks.h"

#include "platform/engine/Stage.h"
#include "rosters/TeamLooks.h"

#include <QJsonArray>

namespace {

// The board's card, the lightest ground a team's colour is drawn on by the pages.
const QColor pagesGround(0x16, 0x23, 0x3d);

} // namespace

QJsonObject withSavedTeamLooks(QJsonObject snapshot, const Stage &stage)
{
    const TeamLooks *looks = nullptr;
    for (Behaviour *behaviour : stage.behaviours()) {
        if (const auto *found = qobject_cast<TeamLooks *>(behaviour))
            looks = found;
    }
    if (!looks)
        return snapshot;
    QJsonArray teams = snapshot.value("teams").toArray();
    for (int side : {1, 2}) {
        QJsonObject team = teams.at(side - 1).toObject();
        if (const QString colour = looks->colourOn(side, pagesGround); !colour.isEmpty())
            team.insert("colour", colour);
        if (const QString code = looks->code(side); !code.isEmpty())
            team.insert("code", code);
        teams.replace(side - 1, team);
    }
    snapshot.insert("teams", teams);
    return snapshot;
}
