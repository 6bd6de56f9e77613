#pragma once

#include "match/Rules.h"
#include "platform/store/JournalEntry.h"

// The technical timeouts the scorer may turn on, at the rules' marks (indoors 60 s when the
// leading team first reaches 8 and then 16 points; on the beach 30 s when the points together
// reach 21), in every set but the deciding one unless the rules say so, and never in a match of
// one set. They belong to no team, so they never count against a team's timeouts.

// One event's part in the technical timeouts of the set in play: a take-back never gives one
// back, so a set reaches each mark once however often its score goes below it.
void foldTechnicalTimeouts(int &taken, const JournalEntry &event);

// Whether a technical timeout is due at this score, `taken` having been called in the set.
bool technicalTimeoutDue(const Rules &rules, int taken, int currentSet, int scoreA, int scoreB);
// The same for the Indoor match of `sets` sets.
bool technicalTimeoutDue(int taken, int currentSet, int sets, int scoreA, int scoreB);
