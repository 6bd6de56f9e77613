#pragma once

#include "match/MatchEvents.h"
#include "platform/store/JournalEntry.h"

#include <QStringList>

#include <optional>
#include <vector>

class Journal;

// Who signs the scoresheet, and when: the captains and coaches before the match, the captains
// after it (a captain may sign under protest), and the approval by the scorer, the 2nd referee and
// the 1st referee, in that order. Once the 1st referee has signed, the match is closed: its
// record is sealed with the chain's last hash and no event may be added to it.
namespace Signatures {

inline const QStringList beforeMatch{QStringLiteral("captainA"), QStringLiteral("captainB"),
                                     QStringLiteral("coachA"), QStringLiteral("coachB")};
inline const QStringList afterMatch{QStringLiteral("captainAAfter"),
                                    QStringLiteral("captainBAfter")};
inline const QStringList approval{QStringLiteral("scorer"), QStringLiteral("referee2"),
                                  QStringLiteral("referee1")};

// A closed match's summary says so, for the history.
inline const QString approvedFact = QStringLiteral("approved");

// Every signature of the match, in the order given.
std::vector<MatchEvent::Signature> signaturesOf(const std::vector<JournalEntry> &events);
std::optional<MatchEvent::Signature> signatureOf(const std::vector<JournalEntry> &events,
                                                 const QString &role);
// The 1st referee's approval: the match is closed.
bool isClosed(const std::vector<JournalEntry> &events);

// Why the role may not sign the match now; empty when it may.
QString refusal(const std::vector<JournalEntry> &events, const QString &role);

// Signs the match (the one in play, else the newest one) as the role, with the strokes drawn;
// the refusal, or empty once journaled.
QString sign(Journal &journal, const QString &role, const QVariantList &strokes,
             bool underProtest = false);

// Before the match opens (at its toss) the captains and coaches may sign already: their
// signatures wait for its first event, as its details do. Why the role may not sign so; empty
// when it may.
QString refusalBeforeOpening(const Journal &journal, const QString &role);
QString signBeforeOpening(Journal &journal, const QString &role, const QVariantList &strokes);

// The sentence for a closed match, wherever an event is refused for it.
QString closedRefusal();

} // namespace Signatures
