#pragma once

#include <QJsonObject>

struct MatchState;

// The snapshot with each saved team's looks beside its name, from the roster copies of the
// match's set-up (teams/MatchLooks.h): "colour" (its shirt as it reads on the pages' lightest
// ground, the board's card) and "code" (its short code), each only where the team has one. A team
// typed by hand gets neither.
QJsonObject withSavedTeamLooks(QJsonObject snapshot, const MatchState &match);
