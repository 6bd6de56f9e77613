#include "live/CurrentSnapshot.h"

#include "live/LiveSnapshot.h"

#include <QJsonDocument>

QByteArray currentSnapshot(const MatchSource &match)
{
    return QJsonDocument(liveSnapshot(match.matchState(), match.runningTimeout()))
        .toJson(QJsonDocument::Compact);
}
