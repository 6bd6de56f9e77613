#include "match/Sanctions.h"

#include <array>

namespace {

struct KindName
{
    SanctionKind kind;
    const char *name;
    const char *shown;
};

constexpr std::array<KindName, 6> kindNames{{
    {SanctionKind::Warning, "warning", "Warning"},
    {SanctionKind::Penalty, "penalty", "Penalty"},
    {SanctionKind::Expulsion, "expulsion", "Expulsion"},
    {SanctionKind::Disqualification, "disqualification", "Disqualification"},
    {SanctionKind::DelayWarning, "delayWarning", "Delay warning"},
    {SanctionKind::DelayPenalty, "delayPenalty", "Delay penalty"},
}};

const KindName &entryOf(SanctionKind kind)
{
    return kindNames[static_cast<std::size_t>(kind)];
}

} // namespace

bool isDelay(SanctionKind kind)
{
    return kind == SanctionKind::DelayWarning || kind == SanctionKind::DelayPenalty;
}

QString sanctionKindName(SanctionKind kind)
{
    return QString::fromLatin1(entryOf(kind).name);
}

QString sanctionKindShown(SanctionKind kind)
{
    return QString::fromLatin1(entryOf(kind).shown);
}

std::optional<SanctionKind> sanctionKindNamed(const QString &name)
{
    for (const KindName &entry : kindNames) {
        if (name == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

QString teamMemberName(TeamMember member)
{
    switch (member) {
    case TeamMember::Player:
        return QStringLiteral("player");
    case TeamMember::Coach:
        return QStringLiteral("coach");
    case TeamMember::Team:
        break;
    }
    return QStringLiteral("team");
}

SanctionKind delaySanction(const TeamOfficiating &record)
{
    return record.delays == 0 ? SanctionKind::DelayWarning : SanctionKind::DelayPenalty;
}

QString sanctionRefusal(SanctionKind kind, TeamMember member, const QString &player)
{
    if (member == TeamMember::Player && player.isEmpty())
        return QStringLiteral("Pick or type the player sanctioned.");
    if (member == TeamMember::Team && sendsOff(kind))
        return QStringLiteral("Only a player or a coach can be sent off.");
    return {};
}

bool givesPointToOther(SanctionKind kind)
{
    return kind == SanctionKind::Penalty || kind == SanctionKind::DelayPenalty;
}

std::optional<Team> pointWinnerOf(SanctionKind kind, Team sanctioned)
{
    if (!givesPointToOther(kind))
        return std::nullopt;
    return otherTeam(sanctioned);
}

bool sendsOff(SanctionKind kind)
{
    return kind == SanctionKind::Expulsion || kind == SanctionKind::Disqualification;
}

QString sanctionNotice(SanctionKind kind, TeamMember member, const QString &player)
{
    const QString who = member == TeamMember::Player  ? playerName(player)
                        : member == TeamMember::Coach ? QStringLiteral("the coach")
                                                      : QStringLiteral("the team");
    QString notice = QStringLiteral("%1 for %2.").arg(sanctionKindShown(kind), who);
    if (givesPointToOther(kind))
        notice += QStringLiteral(" A point and the serve to the other team.");
    if (sendsOff(kind) && member == TeamMember::Player)
        notice +=
            QStringLiteral(" %1 must be substituted.").arg(asSentenceStart(playerName(player)));
    return notice;
}
