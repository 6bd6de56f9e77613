#include "teams/MatchRosters.h"

#include "platform/store/SavedTeams.h"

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
