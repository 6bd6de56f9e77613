#pragma once

#include "teams/SavedTeam.h"

// The rules a saved team keeps. Each refusal is one line that names the rule broken; an empty
// one means the team keeps them all.
namespace RosterRules {
inline constexpr int lowestNumber = 1;
inline constexpr int highestNumber = 99;
// Twelve and two liberos on an international scoresheet; a club may bring more.
inline constexpr int mostPlayers = 20;
inline constexpr int mostLiberos = 2;
inline constexpr int mostAssistantCoaches = 2;

QString playersRefusal(const std::vector<Player> &players);
QString staffRefusal(const std::vector<StaffMember> &staff);
// The name, then the players, then the staff.
QString teamRefusal(const SavedTeam &team);

// The role's name as a sentence uses it ("head coach"), and as a line starts with it ("Head
// coach").
QString roleName(StaffRole role);
QString roleTitle(StaffRole role);
} // namespace RosterRules
