#include "live/CurrentSnapshot.h"

#include "live/SavedTeamLooks.h"
#include "platform/engine/Stage.h"
#include "scoring/gamePlayManager.h"

#include <QJsonDocument>

std::optional<RunningTimeout> shownTimeout(const Stage &stage)
{
    for (Behaviour *behaviour : stage.behaviours()) {
        const auto *scoring = qobject_cast<gamePlayManager *>(behaviour);
        if (!scoring)
            continue;
        for (const Team team : {Team::A, Team::B}) {
            if (const QString shown = scoring->countdownShown(team); !shown.isEmpty())
                return RunningTimeout{teamNumber(team), shown.toInt()};
        }
    }
    return std::nullopt;
}

QByteArray currentSnapshot(Stage &stage)
{
    return QJsonDocument(withSavedTeamLooks(
                             liveSnapshot(stage.services().settings, shownTimeout(stage)), stage))
        .toJson(QJsonDocument::Compact);
}
