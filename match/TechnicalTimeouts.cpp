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

bool technicalTimeoutDue(const Rules &rules, int taken, int currentSet, int scoreA, int scoreB)
{
    const std::vector<int> &marks = rules.technicalTimeouts;
    if (rules.sets <= 1 || currentSet < 1 || currentSet > rules.sets ||
        (rules.isDecidingSet(currentSet) && !rules.technicalInDecidingSet) || taken < 0 ||
        taken >= static_cast<int>(marks.size()))
        return false;
    const int score =
        rules.technicalCount == ScoreCount::Leader ? std::max(scoreA, scoreB) : scoreA + scoreB;
    return score >= marks[static_cast<std::size_t>(taken)];
}

bool technicalTimeoutDue(int taken, int currentSet, int sets, int scoreA, int scoreB)
{
    // A count no match is played over has none.
    return setsToWinMatch(sets) > 0 &&
           technicalTimeoutDue(indoorRules(sets, 0), taken, currentSet, scoreA, scoreB);
}
