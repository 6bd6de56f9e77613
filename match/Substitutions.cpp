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
QString pairingRefusal(const TeamOfficiating &record, const QString &out, const QString &in,
                       const Rules &rules)
{
    if (record.substitutions >= rules.substitutions)
        return substitutionsUsedUp(rules);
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

QString legallyReplaceable(const QString &in, const QString &out)
{
    return playerSentence(QStringLiteral("Rule 15.7: %1 may replace %2 legally, so an exceptional "
                                         "substitution is not allowed."),
                          in, out);
}

// Rule 15.7: an injured player is substituted legally wherever that is possible. The bench is not
// known here: a substitute's one legal partner is the starter they replaced, while that starter
// may play; a starter still free to be substituted is legally replaceable by the player typed
// when that player could enter legally.
QString exceptionalRefusal(const TeamOfficiating &record, const QString &out, const QString &in,
                           const Rules &rules)
{
    // Where the rules allow none (the beach), an injured player's place cannot be filled either.
    if (rules.substitutions == 0)
        return substitutionsUsedUp(rules);
    if (record.substitutions >= rules.substitutions)
        return {};
    if (const SubstitutionPair *pair = record.pairWithSubstitute(out);
        pair && !pair->starterBack && !record.isBarred(pair->starter))
        return legallyReplaceable(pair->starter, out);
    if (pairingRefusal(record, out, in, rules).isEmpty())
        return legallyReplaceable(in, out);
    return {};
}

} // namespace

QString substitutionsUsedUp(const Rules &rules)
{
    if (rules.substitutions == 0)
        return QStringLiteral("This match has no substitutions.");
    return QStringLiteral("The team has made its %1 substitutions in this set.")
        .arg(rules.substitutions);
}

bool isOnCourt(const Lineup &lineup, const QString &player)
{
    return !player.isEmpty() && courtSlotOf(lineup, player) != 0;
}

QString substitutionRefusal(const TeamOfficiating &record, const Lineup &lineup, const QString &out,
                            const QString &in, SubstitutionKind kind, const Rules &rules)
{
    if (QString refusal = courtRefusal(record, lineup, out, in); !refusal.isEmpty())
        return refusal;
    if (kind == SubstitutionKind::Exceptional)
        return exceptionalRefusal(record, out, in, rules);
    return pairingRefusal(record, out, in, rules);
}

Lineup substituted(Lineup lineup, const QString &out, const QString &in)
{
    std::replace(lineup.begin(), lineup.begin() + 6, out, in);
    lineup[6] = lineup[0];
    return lineup;
}

QString substitutionCount(const TeamOfficiating &record, const Rules &rules)
{
    return QStringLiteral("Subs %1/%2").arg(record.substitutions).arg(rules.substitutions);
}
