#pragma once

#include "match/Officiating.h"
#include "match/Rules.h"

// Rule 15.11: a team's request for a game interruption after it has used up its substitutions or
// its timeouts of the set (Rule 15.11.1.4) is improper and rejected. The first improper request
// of a team in the match is recorded on the scoresheet with no other consequence; every further
// one is a delay (Rule 15.11.3), which the scorer is offered to sanction. A substitution refused
// for its players (Rule 15.9) is no improper request: its refusal says why, and nothing is
// recorded.

// The requests the journal names ("substitution", "timeout").
enum class RequestKind { Substitution, Timeout };
QString requestKindName(RequestKind kind);
// As a scorer reads it ("Substitution").
QString requestKindShown(const QString &name);

// Why the team's request for a substitution that substitutionRefusal refused for `refusal` is
// improper: it asked for one more than the set allows; empty for any other refusal (the scorer's
// entry not whole, or the players not the rules', Rule 15.9).
QString substitutionRequestRefusal(const QString &refusal, const Rules &rules = {});

// Why a timeout the team asks for is refused, `taken` of its timeouts being used in the set;
// empty while one is left.
QString timeoutRequestRefusal(int taken, const Rules &rules = {});

// Whether the team's next improper request is a delay: it has had one already in the match.
bool improperRequestIsDelay(const TeamOfficiating &record);

// What the scorer reads once the refused request is recorded, `record` being the team's before
// it: the refusal, then that it is recorded, or that it is a delay to sanction.
QString improperRequestNotice(const TeamOfficiating &record, const QString &refusal);
