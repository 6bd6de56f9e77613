#include "live/CurrentSnapshot.h"

#include "platform/engine/Stage.h"
#include "scoring/gamePlayManager.h"

#include <QJsonDocument>

std::optional<RunningTimeout> shownTimeout(const Stage &stage)
{
    for (Behaviour *behaviour : stage.behaviours()) {
        const auto *scoring = qobject_cast<gamePlayManager *>(behaviour);
        if (!scoring)
            continue;
        const std::pair<Label *, int> countdowns[] = {{scoring->timeOutTeam1Txt, 1},
                                                      {scoring->timeOutTeam2Txt, 2}};
        for (const auto &[label, team] : countdowns) {
            if (label && !label->text().isEmpty())
                return RunningTimeout{team, label->text().toInt()};
        }
    }
    return std::nullopt;
}

QByteArray currentSnapshot(Stage &stage)
{
    return QJsonDocument(liveSnapshot(stage.services().settings, shownTimeout(stage)))
        .toJson(QJsonDocument::Compact);
}
