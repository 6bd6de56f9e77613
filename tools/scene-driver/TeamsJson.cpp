#include "tools/scene-driver/TeamsJson.h"

#include "teams/TeamRecord.h"

#include <QJsonArray>

QJsonObject teamsJson(const std::vector<SavedTeam> &teams)
{
    QJsonArray all;
    for (const SavedTeam &team : teams) {
        QJsonObject json = QJsonObject::fromVariantMap(recordOf(team));
        json.insert("id", team.id);
        all.append(json);
    }
    return {{"teams", all}};
}
