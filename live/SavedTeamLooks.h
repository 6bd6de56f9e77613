#pragma once

#include <QJsonObject>

struct MatchState;

// The snapshot with each saved team's looks beside its name, from the roster copies of the
// match's set-up (teams/MatchLooks.h): "colour" (its shirt as it reads on the pages' lightest
// ground, the board's card) and "code" (its short code), each only where the team has one, and for
// a side shown by its players "playersNamed" (each as the scoresheet names them, "7 ANNA"). A team
// typed by hand gets none of them.
QJsonObject withSavedTeamLooks(QJsonObject snapshot, const MatchState &match);
