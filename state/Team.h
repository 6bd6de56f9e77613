#pragma once

#include <cstddef>

// The two teams as the store numbers them: team 1 is A, on the left; team 2 is B, on the right.
enum class Team { A = 1, B = 2 };

inline constexpr Team otherTeam(Team team)
{
    return team == Team::A ? Team::B : Team::A;
}

// The number the store uses for a team in "serve", "toss" and "Originalserve".
inline constexpr int teamNumber(Team team)
{
    return static_cast<int>(team);
}

// A team's place in a pair of values kept for both teams, A's first.
inline constexpr std::size_t teamIndex(Team team)
{
    return static_cast<std::size_t>(teamNumber(team) - 1);
}
