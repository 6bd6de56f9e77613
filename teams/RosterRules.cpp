#include "teams/RosterRules.h"

#include <algorithm>
#include <set>

namespace {

bool isNumberInRange(int number)
{
    return number >= RosterRules::lowestNumber && number <= RosterRules::highestNumber;
}

template <typename Predicate> int countOf(const std::vector<Player> &players, Predicate predicate)
{
    return static_cast<int>(std::count_if(players.begin(), players.end(), predicate));
}

int mostOf(StaffRole role)
{
    return role == StaffRole::assistantCoach ? RosterRules::mostAssistantCoaches : 1;
}

} // namespace

QString RosterRules::roleName(StaffRole role)
{
    switch (role) {
    case StaffRole::headCoach:
        return QStringLiteral("head coach");
    case StaffRole::assistantCoach:
        return QStringLiteral("assistant coach");
    case StaffRole::therapist:
        return QStringLiteral("therapist");
    case StaffRole::doctor:
        return QStringLiteral("doctor");
    }
    return {};
}

QString RosterRules::roleTitle(StaffRole role)
{
    QString title = roleName(role);
    title[0] = title[0].toUpper();
    return title;
}

QString RosterRules::playersRefusal(const std::vector<Player> &players)
{
    if (static_cast<int>(players.size()) > mostPlayers)
        return QStringLiteral("A team has at most %1 players").arg(mostPlayers);
    std::set<int> numbers;
    for (const Player &player : players) {
        if (!isNumberInRange(player.number))
            return QStringLiteral("A shirt number is from %1 to %2")
                .arg(lowestNumber)
                .arg(highestNumber);
        if (!numbers.insert(player.number).second)
            return QStringLiteral("Number %1 is already in the team").arg(player.number);
    }
    if (countOf(players, [](const Player &player) { return player.captain; }) > 1)
        return QStringLiteral("A team has one captain");
    if (countOf(players, [](const Player &player) { return player.libero; }) > mostLiberos)
        return QStringLiteral("A team has at most two liberos");
    return {};
}

QString RosterRules::staffRefusal(const std::vector<StaffMember> &staff)
{
    for (const StaffMember &member : staff) {
        if (member.name.trimmed().isEmpty())
            return QStringLiteral("A %1 needs a name").arg(roleName(member.role));
        const auto sameRole =
            std::count_if(staff.begin(), staff.end(),
                          [&](const StaffMember &other) { return other.role == member.role; });
        if (sameRole > mostOf(member.role))
            return member.role == StaffRole::assistantCoach
                       ? QStringLiteral("A team has at most two assistant coaches")
                       : QStringLiteral("A team has one %1").arg(roleName(member.role));
    }
    return {};
}

QString RosterRules::teamRefusal(const SavedTeam &team)
{
    if (team.name.trimmed().isEmpty())
        return QStringLiteral("A team needs a name");
    if (QString players = playersRefusal(team.players); !players.isEmpty())
        return players;
    return staffRefusal(team.staff);
}
