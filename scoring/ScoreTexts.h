#pragma once

#include "match/MatchProjection.h"

#include <QCoreApplication>
#include <QString>

// The scoring screen's own texts; each message follows a team's name with nothing between.
namespace ScoreText {

// Shown only, in the scorer's language; the name comes first in every language the app speaks.
inline QString setWon()
{
    return QCoreApplication::translate("ScoreText", " team has own the set.",
                                       "after a team's name");
}
inline QString matchWon()
{
    return QCoreApplication::translate("ScoreText", " team has own the match.",
                                       "after a team's name");
}
inline QString tossServe()
{
    return QCoreApplication::translate("ScoreText", " had own the toss and selected to serve.",
                                       "after a team's name");
}
inline QString tossReceive()
{
    return QCoreApplication::translate("ScoreText", " had own the toss and selected to receive.",
                                       "after a team's name");
}
inline QString tossCourt()
{
    return QCoreApplication::translate("ScoreText", " had own the toss and selected the court.",
                                       "after a team's name");
}
inline QString versus()
{
    return QCoreApplication::translate("ScoreText", " v/s ", "between the two teams' names");
}
inline const QString &durationSeparator = SetText::durationSeparator;
inline const QString &scoreSeparator = SetText::scoreSeparator;

} // namespace ScoreText
