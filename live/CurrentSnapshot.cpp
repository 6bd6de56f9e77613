#include "live/CurrentSnapshot.h"

#include "live/LiveSnapshot.h"
#include "live/SavedTeamLooks.h"

#include <QJsonDocument>

QByteArray currentSnapshot(const MatchSource &match, const Stage &stage)
{
    return QJsonDocument(
               withSavedTeamLooks(liveSnapshot(match.matchState(), match.runningTimeout()), stage))
        .toJson(QJsonDocument::Compact);
}
