#include "teams/MatchRosters.h"

#include "match/MatchEvents.h"
#include "platform/store/JournalEntry.h"
#include "platform/store/SavedTeams.h"
#include "teams/RosterRules.h"
#include "teams/TeamRecord.h"

#include <algorithm>

QVariantMap rosterFacts(const SavedTeams &teams, const QString &team1Name, const QString &team2Name)
{
    QVariantMap facts;
    for (const auto &[side, name] : {std::pair{1, team1Name}, std::pair{2, team2Name}}) {
        const SavedTeams::Pick picked = teams.picked(side);
        const auto found = teams.rows().find(picked.team);
        if (picked.team == 0 || picked.name != name || found == teams.rows().end())
            continue;
        QVariantMap roster = found->second;
        roster.insert(QStringLiteral("id"), found->first);
        facts.insert(QStringLiteral("roster%1").arg(side), roster);
    }
    return facts;
}

std::optional<SavedTeam> rosterOf(const QVariantMap &setupFacts, int side)
{
    const QVariant copy = setupFacts.value(QStringLiteral("roster%1").arg(side));
    if (copy.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap record = copy.toMap();
    return teamOfRecord(record.value(QStringLiteral("id")).toLongLong(), record);
}

std::optional<SavedTeam> rosterInPlay(const std::vector<JournalEntry> &events, int side)
{
    const auto setup = std::find_if(events.begin(), events.end(), [](const JournalEntry &entry) {
        return entry.kind == MatchEvent::setup;
    });
    if (setup == events.end())
        return std::nullopt;
    const std::optional<MatchEvent::Any> event = MatchEvent::eventOf(setup->kind, setup->body);
    if (!event || !std::holds_alternative<MatchEvent::Setup>(*event))
        return std::nullopt;
    return rosterOf(std::get<MatchEvent::Setup>(*event).rosters, side);
}

QString playerNamed(const std::optional<SavedTeam> &roster, const QString &entry)
{
    bool isNumber = false;
    const int number = entry.trimmed().toInt(&isNumber);
    if (!roster || !isNumber)
        return entry;
    for (const Player &player : roster->players) {
        if (player.number == number && !player.name.isEmpty())
            return QStringLiteral("%1 %2").arg(number).arg(player.name);
    }
    return entry;
}

QStringList rosterLines(const SavedTeam &roster)
{
    QStringList lines;
    for (const Player &player : roster.players) {
        QString line = QString::number(player.number);
        if (!player.name.isEmpty())
            line += u' ' + player.name;
        if (player.captain)
            line += QStringLiteral(" C");
        if (player.libero)
            line += QStringLiteral(" L");
        lines.append(line);
    }
    for (const StaffMember &member : roster.staff)
        lines.append(RosterRules::roleTitle(member.role) + QStringLiteral(": ") + member.name);
    return lines;
}
