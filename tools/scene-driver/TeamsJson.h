#pragma once

#include "teams/SavedTeam.h"

#include <QJsonObject>

// The saved teams as the driver answers them: {"teams":[{"id","name","code","colour",
// "liberoColour","players":[{"number","name","captain","libero"}],"staff":[{"role","name"}]}]}.
QJsonObject teamsJson(const std::vector<SavedTeam> &teams);
