#pragma once

#include <QJsonObject>

class Stage;

// The snapshot with each saved team's looks beside its name, as the scoring screen shows them:
// "colour" (its shirt as it reads on the pages' lightest ground, the board's card) and "code"
// (its short code), each only where the team has one. A team typed by hand gets neither.
QJsonObject withSavedTeamLooks(QJsonObject snapshot, const Stage &stage);
