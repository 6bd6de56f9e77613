#pragma once

#include "match/Lineup.h"
#include "match/Officiating.h"
#include "match/Rules.h"

// The rules of a substitution (the count per set is the match's), each refusal in the plain words
// the scorer reads. A club may play by looser rules: nothing here is locked beyond saying why.

enum class SubstitutionKind { Regular, Exceptional };

// Why `in` may not replace `out` (on court in `lineup`) for a team with `record`; empty when the
// substitution is legal. An exceptional substitution (an injured player) passes the limits of
// count and pairing, not the court's facts, and only where no legal substitution is possible
// (Rule 15.7).
QString substitutionRefusal(const TeamOfficiating &record, const Lineup &lineup, const QString &out,
                            const QString &in, SubstitutionKind kind, const Rules &rules = {});

// The refusal of a regular substitution after the team's substitutions of the set (6 indoors).
QString substitutionsUsedUp(const Rules &rules = {});

// The line-up with `in` standing where `out` stood; slot 7 stays equal to slot 1.
Lineup substituted(Lineup lineup, const QString &out, const QString &in);

// "Subs 3/6"
QString substitutionCount(const TeamOfficiating &record, const Rules &rules = {});

// Whether `player` stands in one of slots 1 to 6.
bool isOnCourt(const Lineup &lineup, const QString &player);
