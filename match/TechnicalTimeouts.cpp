#include "match/TechnicalTimeouts.h"

#include "match/MatchEvents.h"

#include "match/SetRules.h"

#include <algorithm>

void foldTechnicalTimeouts(int &taken, const JournalEntry &event)
{
    if (event.kind == MatchEvent::setup || event.kind == MatchEvent::nextSet)
        taken = 0;
    else if (event.kind == MatchEvent::technicalTimeout)
        ++taken;
}

int technicalTimeoutsInSet(const std::vector<JournalEntry> &events)
{
    int taken = 0;
    for (const JournalEntry &event : events)
        foldTechnicalTimeouts(taken, event);
    return taken;
}

bool technicalTimeoutDue(int taken, int currentSet, int sets, int scoreA, int scoreB)
{
    // None in a match of one set, nor outside a match's sets.
    if (isDecidingSet(sets, currentSet) || setsToWinMatch(sets) <= 1 || currentSet > sets ||
        taken < 0 || taken >= static_cast<int>(technicalTimeoutMarks.size()))
        return false;
    return std::max(scoreA, scoreB) >= technicalTimeoutMarks[static_cast<std::size_t>(taken)];
}
