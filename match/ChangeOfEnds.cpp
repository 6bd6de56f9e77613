#include "match/ChangeOfEnds.h"

#include "match/SetRules.h"

#include <algorithm>

QString endsReasonName(EndsChange change)
{
    return change == EndsChange::AfterSet ? QStringLiteral("set") : QStringLiteral("deciding");
}

std::optional<EndsChange> changeOfEndsDue(const OfficiatingRecord &record, int currentSet, int sets,
                                          int scoreA, int scoreB)
{
    const bool deciding = isDecidingSet(sets, currentSet);
    // Rule 18.2.1: no change before the deciding set, whose sides a new toss decides.
    if (record.laterSet && !record.endsChangedForSet && !deciding)
        return EndsChange::AfterSet;
    if (deciding && !record.endsChangedAtEight && std::max(scoreA, scoreB) >= decidingSetChangeAt)
        return EndsChange::DecidingSetAtEight;
    return std::nullopt;
}
