#pragma once

#include "match/Officiating.h"

#include <optional>

// The teams change ends after each set but the last-but-one, since a new toss decides the deciding
// set's sides (Rule 18.2.1), and once in the deciding set, when the leading team first reaches 8
// points (Rule 18.2.2). The deciding set is the last of a match of three or five sets.
enum class EndsChange { AfterSet, DecidingSetAtEight };

inline constexpr int decidingSetChangeAt = 8;

QString endsReasonName(EndsChange change); // "set", "deciding"

// The change of ends the scorer has to call now, if any.
std::optional<EndsChange> changeOfEndsDue(const OfficiatingRecord &record, int currentSet, int sets,
                                          int scoreA, int scoreB);
