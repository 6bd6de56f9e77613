#pragma once

#include "platform/store/JournalEntry.h"

#include <array>
#include <vector>

// The technical timeouts the scorer may turn on: 60 s when the leading team first reaches 8 and
// then 16 points, in every set but the deciding one (none in a match of one set). They belong to
// no team, so they never count against a team's two timeouts.
inline constexpr double technicalTimeoutSeconds = 60.0;
inline constexpr std::array<int, 2> technicalTimeoutMarks{8, 16};

// The technical timeouts of the set in play, as the journal tells them: a take-back never gives
// one back, so a set reaches each mark once however often its score goes below it.
int technicalTimeoutsInSet(const std::vector<JournalEntry> &events);
// One event's part in that count, for a fold that goes event by event.
void foldTechnicalTimeouts(int &taken, const JournalEntry &event);

// Whether a technical timeout is due at this score, `taken` having been called in the set.
bool technicalTimeoutDue(int taken, int currentSet, int sets, int scoreA, int scoreB);
