#include "live/CurrentSnapshot.h"

#include "live/LiveSnapshot.h"
#include "live/SavedTeamLooks.h"

#include <QJsonDocument>

QByteArray currentSnapshot(const MatchSource &match)
{
    const MatchState &state = match.matchState();
    return QJsonDocument(withSavedTeamLooks(liveSnapshot(state, match.runningTimeout()), state))
        .toJson(QJsonDocument::Compact);
}
