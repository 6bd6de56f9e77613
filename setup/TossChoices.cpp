#include "setup/TossChoices.h"

std::optional<Team> pickingTeam(int toss, ChoicePage page)
{
    if (toss != teamNumber(Team::A) && toss != teamNumber(Team::B))
        return std::nullopt;
    const Team winner = static_cast<Team>(toss);
    return page == ChoicePage::First ? winner : otherTeam(winner);
}

std::optional<Team> firstServer(Team picking, Choice choice)
{
    switch (choice) {
    case Choice::Serve:
        return picking;
    case Choice::Receive:
        return otherTeam(picking);
    case Choice::Court:
        break;
    }
    return std::nullopt;
}
