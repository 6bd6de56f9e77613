#include "match/Sanctions.h"

#include <algorithm>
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

// The steps of the sanctions scale; a warning is below them all.
int scaleStep(SanctionKind kind)
{
    switch (kind) {
    case SanctionKind::Penalty:
        return 1;
    case SanctionKind::Expulsion:
        return 2;
    case SanctionKind::Disqualification:
        return 3;
    case SanctionKind::Warning:
    case SanctionKind::DelayWarning:
    case SanctionKind::DelayPenalty:
        break;
    }
    return 0;
}

QString memberName(TeamMember member, const QString &player)
{
    return member == TeamMember::Player  ? playerName(player)
           : member == TeamMember::Coach ? QStringLiteral("the coach")
                                         : QStringLiteral("the team");
}

// "a penalty", "an expulsion"
QString withArticle(SanctionKind kind)
{
    const QString name = sanctionKindShown(kind).toLower();
    return (kind == SanctionKind::Expulsion ? QStringLiteral("an ") : QStringLiteral("a ")) + name;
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

std::optional<SanctionKind> heaviestSanction(const TeamOfficiating &record, TeamMember member,
                                             const QString &player)
{
    std::optional<SanctionKind> heaviest;
    for (const MisconductSanction &given : record.misconduct) {
        // A sanction journaled without its member was a player's when it named one.
        const QString givenMember = !given.member.isEmpty()  ? given.member
                                    : given.player.isEmpty() ? teamMemberName(TeamMember::Team)
                                                             : teamMemberName(TeamMember::Player);
        const bool same = givenMember == teamMemberName(member);
        if (!same || (member == TeamMember::Player && given.player != player))
            continue;
        const std::optional<SanctionKind> kind = sanctionKindNamed(given.sanction);
        if (kind && scaleStep(*kind) > 0 && (!heaviest || scaleStep(*kind) > scaleStep(*heaviest)))
            heaviest = kind;
    }
    return heaviest;
}

QString sanctionRefusal(const TeamOfficiating &record, SanctionKind kind, TeamMember member,
                        const QString &player)
{
    if (QString refusal = sanctionRefusal(kind, member, player); !refusal.isEmpty())
        return refusal;
    if (isDelay(kind))
        return {};
    const std::optional<SanctionKind> heaviest = heaviestSanction(record, member, player);
    if (!heaviest)
        return {};
    const QString who = memberName(member, player);
    if (*heaviest == SanctionKind::Disqualification)
        return QStringLiteral("Rule 21.3.3: %1 is disqualified: no further sanction in this match.")
            .arg(who);
    if (scaleStep(kind) == 0 || scaleStep(kind) > scaleStep(*heaviest))
        return {};
    if (*heaviest == SanctionKind::Penalty)
        return QStringLiteral("Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the "
                              "match is an expulsion.")
            .arg(who);
    return QStringLiteral("Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is "
                          "a disqualification.")
        .arg(who);
}

QString sanctionScaleNotice(const TeamOfficiating &record, TeamMember member, const QString &player)
{
    if (member == TeamMember::Player && player.isEmpty())
        return {};
    const std::optional<SanctionKind> heaviest = heaviestSanction(record, member, player);
    if (!heaviest)
        return {};
    const QString who = asSentenceStart(memberName(member, player));
    if (*heaviest == SanctionKind::Disqualification)
        return QStringLiteral("%1 is disqualified (Rule 21.3.3).").arg(who);
    const QString open = *heaviest == SanctionKind::Penalty
                             ? QStringLiteral("an expulsion or a disqualification")
                             : QStringLiteral("a disqualification");
    return QStringLiteral("%1 has %2: the scale allows %3 (Rule 21.3).")
        .arg(who, withArticle(*heaviest), open);
}

QString barredStarter(const OfficiatingRecord &record, Team team, const Lineup &lineup)
{
    if (!record.laterSet || record.setServed)
        return {};
    const QStringList &barred = record.team(team).outWhenSetBegan;
    const auto found = std::find_if(lineup.begin(), lineup.begin() + 6,
                                    [&](const QString &player) { return barred.contains(player); });
    return found == lineup.begin() + 6 ? QString() : *found;
}

QString barredStarterNotice(const TeamOfficiating &record, const QString &player)
{
    const QString pattern =
        record.disqualified.contains(player)
            ? QStringLiteral("Rule 21.3.3: %1 is disqualified and may not play in this match: "
                             "correct the line-up before the first serve.")
            : QStringLiteral("Rule 15.7: %1 left by an exceptional substitution and may not play "
                             "in this match: correct the line-up before the first serve.");
    return playerSentence(pattern, player);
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
    const QString who = memberName(member, player);
    QString notice = QStringLiteral("%1 for %2.").arg(sanctionKindShown(kind), who);
    if (givesPointToOther(kind))
        notice += QStringLiteral(" A point and the serve to the other team.");
    if (sendsOff(kind) && member == TeamMember::Player)
        notice +=
            QStringLiteral(" %1 must be substituted.").arg(asSentenceStart(playerName(player)));
    return notice;
}
