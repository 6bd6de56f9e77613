#pragma once

#include "match/Officiating.h"
#include "match/Rules.h"

#include <optional>

// The teams change ends after each set but the last-but-one, since a new toss decides the deciding
// set's sides (Rule 18.2.1), and, by the match's rules, once in the deciding set when the leading
// team first reaches its mark (Rule 18.2.2, at 8 indoors) or every so many points together (the
// beach's 7, and 5 in the deciding set). The deciding set is the last of a match of more than one.
enum class EndsChange { AfterSet, DecidingSetAtEight, AtPoints };

QString endsReasonName(EndsChange change); // "set", "deciding", "points"

// The change of ends the scorer has to call now, if any.
std::optional<EndsChange> changeOfEndsDue(const Rules &rules, const OfficiatingRecord &record,
                                          int currentSet, int scoreA, int scoreB);
// The same for the Indoor match of `sets` sets.
std::optional<EndsChange> changeOfEndsDue(const OfficiatingRecord &record, int currentSet, int sets,
                                          int scoreA, int scoreB);
