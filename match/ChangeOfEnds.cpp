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
    if (record.laterSet && !record.endsChangedForSet)
        return EndsChange::AfterSet;
    if (isDecidingSet(sets, currentSet) && !record.endsChangedAtEight &&
        std::max(scoreA, scoreB) >= decidingSetChangeAt)
        return EndsChange::DecidingSetAtEight;
    return std::nullopt;
}
