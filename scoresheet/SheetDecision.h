#pragma once

#include "platform/store/JournalEntry.h"
#include "state/Team.h"

#include <optional>

// A decision of the officials as the scoresheet records it, with the score at it: a substitution,
// a libero named or exchanged, a sanction, a change of ends, a technical timeout, a team's
// improper request. `facts` are the event's own (who left and entered, the libero, the sanction
// and who took it, why the ends changed, what was asked and why it was refused).
struct SheetDecision
{
    QString kind;             // the journal's kind of the event
    std::optional<Team> team; // none for a change of ends or a technical timeout
    QVariantMap facts;
    int scoreA = 0;
    int scoreB = 0;
    double clock = 0;
    QString time;
};

// The decision an event records; none for an event of another kind.
std::optional<SheetDecision> decisionOf(const JournalEntry &event);

// The decision in a few words, for the CSV and the PDF ("Substitution: 7 for P1").
QString decisionText(const SheetDecision &decision);
