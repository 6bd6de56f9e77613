#include "match/ChangeOfEnds.h"

#include "match/SetRules.h"

#include <algorithm>

QString endsReasonName(EndsChange change)
{
    switch (change) {
    case EndsChange::AfterSet:
        return QStringLiteral("set");
    case EndsChange::DecidingSetAtEight:
        return QStringLiteral("deciding");
    case EndsChange::AtPoints:
        break;
    }
    return QStringLiteral("points");
}

std::optional<EndsChange> changeOfEndsDue(const Rules &rules, const OfficiatingRecord &record,
                                          int currentSet, int scoreA, int scoreB)
{
    const bool deciding = rules.isDecidingSet(currentSet);
    // Rule 18.2.1: no change before the deciding set, whose sides a new toss decides.
    if (rules.endsAfterSet && record.laterSet && !record.endsChangedForSet && !deciding)
        return EndsChange::AfterSet;
    if (deciding && rules.decidingEndsAt > 0 && !record.endsChangedAtEight &&
        std::max(scoreA, scoreB) >= rules.decidingEndsAt)
        return EndsChange::DecidingSetAtEight;
    const int every = deciding ? rules.decidingEndsEvery : rules.endsEvery;
    const int together = scoreA + scoreB;
    // Once at each multiple, however often a take-back brings the score back to it.
    if (every > 0 && together > 0 && together % every == 0 && together > record.endsChangedAtPoints)
        return EndsChange::AtPoints;
    return std::nullopt;
}

std::optional<EndsChange> changeOfEndsDue(const OfficiatingRecord &record, int currentSet, int sets,
                                          int scoreA, int scoreB)
{
    // A count no match is played over has no deciding set.
    const Rules rules = indoorRules(setsToWinMatch(sets) > 0 ? sets : 1, 0);
    return changeOfEndsDue(rules, record, currentSet, scoreA, scoreB);
}
