#pragma once

#include "match/MatchState.h"

#include <QStringList>
#include <QVariantMap>

class Settings;

// The match keys as the state gives them: integers and texts by key, every key the match holds
// (the set-up's, the set in play's and the sets recorded).
QVariantMap matchKeysOf(const MatchState &state);
// The state with every value the match keys hold taken from them (the inverse of matchKeysOf):
// the set-up, the set in play, the sets recorded and the running scores stored. The rest (the
// set's rallies, the running score of the set in play, the officials' record) is the fold's.
MatchState withMatchKeys(MatchState state, const Settings &match);
// The one writer of the match keys while a match is played: after an event, the keys whose value
// it changed (`before` is matchKeysOf the state it was folded onto) and those the store lacks, so
// that from the match's first event on the store holds every key of the match.
void writeMatchKeys(Settings &store, const QVariantMap &before, const MatchState &state);
// The keys a new set moves on, each written whether it changed or not and in this order: every
// set's running score as the state holds its text (the new set's too), the timeouts, the set
// score, the set count, both teams' current line-ups, then the flag of a set begun. A reader of
// the store between two writes sees the set change come in that order, as it always has.
void writeSetChangeKeys(Settings &store, const MatchState &state);
// The store holds the state's keys and nothing else, as when a match is resumed: every key once
// the match has had an event past its opening (as writeMatchKeys leaves the store), else those the
// set-up gave a value.
void replaceMatchKeys(Settings &store, const MatchState &state, bool everyKey);

// The separator of a set's score ("25 : 23") and of its duration's hours, minutes and seconds.
namespace SetText {
inline const QString scoreSeparator = QStringLiteral(" : ");
inline const QString durationSeparator = QStringLiteral(" : ");
} // namespace SetText

// The set clock's whole hours, minutes and seconds, two digits each ("01", "02", "03"), as the
// scoring screen shows them and a set's duration records them.
QStringList clockParts(double seconds);
// A recorded set's duration from its three keys of two digits: "00 : 24 : 10".
QString storedDuration(const Settings &match, int sets, int place);
