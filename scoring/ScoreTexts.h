#pragma once

#include "match/MatchProjection.h"

#include <QString>

// The scoring screen's own texts; each message follows a team's name with nothing between.
namespace ScoreText {

inline const QString setWon = QStringLiteral(" team has own the set.");
inline const QString matchWon = QStringLiteral(" team has own the match.");
inline const QString tossServe = QStringLiteral(" had own the toss and selected to serve.");
inline const QString tossReceive = QStringLiteral(" had own the toss and selected to receive.");
inline const QString tossCourt = QStringLiteral(" had own the toss and selected the court.");
inline const QString versus = QStringLiteral(" v/s ");
inline const QString &durationSeparator = SetText::durationSeparator;
inline const QString &scoreSeparator = SetText::scoreSeparator;

} // namespace ScoreText
