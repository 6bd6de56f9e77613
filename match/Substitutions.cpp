#include "match/Substitutions.h"

#include <algorithm>

namespace {

// What the court and the sanctions forbid to every substitution.
QString courtRefusal(const TeamOfficiating &record, const Lineup &lineup, const QString &out,
                     const QString &in)
{
    if (out.isEmpty())
        return QStringLiteral("Pick the player leaving.");
    if (in.isEmpty())
        return QStringLiteral("Type the player entering.");
    if (!isOnCourt(lineup, out))
        return playerSentence(QStringLiteral("%1 is not on court."), out);
    if (isOnCourt(lineup, in))
        return playerSentence(QStringLiteral("%1 is already on court."), in);
    if (record.isLibero(out) || record.isLibero(in))
        return playerSentence(QStringLiteral("%1 is a libero: use the libero exchange."),
                              record.isLibero(out) ? out : in);
    if (record.outForMatch.contains(in))
        return playerSentence(QStringLiteral("%1 may not play again in this match."), in);
    if (record.outForSet.contains(in))
        return playerSentence(QStringLiteral("%1 may not play again in this set."), in);
    return {};
}

// What the pairing of starters and substitutes forbids to a regular substitution.
QString pairingRefusal(const TeamOfficiating &record, const QString &out, const QString &in)
{
    if (record.substitutions >= substitutionsPerSet)
        return QStringLiteral("The team has made its 6 substitutions in this set.");
    if (const SubstitutionPair *pair = record.pairWithStarter(in)) {
        if (pair->starterBack)
            return playerSentence(QStringLiteral("%1 has already come back in this set."), in);
        if (pair->substitute != out)
            return playerSentence(QStringLiteral("%1 may come back only in place of %2."), in,
                                  pair->substitute);
        return {};
    }
    if (const SubstitutionPair *pair = record.pairWithSubstitute(out); pair && !pair->starterBack)
        return playerSentence(QStringLiteral("%1 may be replaced only by %2."), out, pair->starter);
    if (record.pairWithStarter(out))
        return playerSentence(QStringLiteral("%1 has already come back in this set."), out);
    if (record.pairWithSubstitute(in))
        return playerSentence(QStringLiteral("%1 has already played in this set."), in);
    return {};
}

} // namespace

bool isOnCourt(const Lineup &lineup, const QString &player)
{
    return !player.isEmpty() && courtSlotOf(lineup, player) != 0;
}

QString substitutionRefusal(const TeamOfficiating &record, const Lineup &lineup, const QString &out,
                            const QString &in, SubstitutionKind kind)
{
    if (QString refusal = courtRefusal(record, lineup, out, in); !refusal.isEmpty())
        return refusal;
    if (kind == SubstitutionKind::Exceptional)
        return {};
    return pairingRefusal(record, out, in);
}

Lineup substituted(Lineup lineup, const QString &out, const QString &in)
{
    std::replace(lineup.begin(), lineup.begin() + 6, out, in);
    lineup[6] = lineup[0];
    return lineup;
}

QString substitutionCount(const TeamOfficiating &record)
{
    return QStringLiteral("Subs %1/%2").arg(record.substitutions).arg(substitutionsPerSet);
}
