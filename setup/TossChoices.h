#pragma once

#include "state/Team.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The two choice pages after the toss: the winner picks on the first, the other team on the second.
enum class ChoicePage { First, Second };

// What a team picks; the numbers are the ones stored under "choiceSelected".
enum class Choice { Serve = 1, Receive = 2, Court = 3 };

// The team that picks on a page, given the stored toss; none while no toss is recorded.
std::optional<Team> pickingTeam(int toss, ChoicePage page);

// The team that serves first after a pick: serve means the picking team, receive the other one; a
// court side decides nothing.
std::optional<Team> firstServer(Team picking, Choice choice);

// The words after the picking team's name in a choice page's title, in the scorer's language.
inline QString choiceTitleEnd()
{
    return QCoreApplication::translate("TossChoices", " SELECT THE CHOICE");
}
