#pragma once

#include "match/MatchState.h"

#include <QStringList>
#include <QVariantMap>

// The match keys as the state gives them: integers and texts by key, every key the match holds
// (the set-up's, the set in play's and the sets recorded).
QVariantMap matchKeysOf(const MatchState &state);

// The separator of a set's score ("25 : 23") and of its duration's hours, minutes and seconds.
namespace SetText {
inline const QString scoreSeparator = QStringLiteral(" : ");
inline const QString durationSeparator = QStringLiteral(" : ");
} // namespace SetText

// The set clock's whole hours, minutes and seconds, two digits each ("01", "02", "03"), as the
// scoring screen shows them and a set's duration records them.
QStringList clockParts(double seconds);
