#pragma once

#include <QString>
#include <QVariantMap>

class Journal;
class Log;
class Settings;

// What the journal keeps beside a match in play for a resume: only what its events cannot give,
// the scoring screen's own part (the set clock, a timeout's countdown, the deciding set's serve
// pick left open). The match itself comes back as the fold of its events. Pictures of earlier
// versions also held label texts, flags and every key; those are passed over.
namespace Picture {

inline const QString screen = QStringLiteral("screen");
inline const QString clock = QStringLiteral("clock");
inline const QString timeoutLeft = QStringLiteral("timeoutLeft");
inline const QString timeoutTeam = QStringLiteral("timeoutTeam");
inline const QString technicalTimeout = QStringLiteral("technicalTimeout");
// The panels open, by name, and the serve pick's marks.
inline const QString shown = QStringLiteral("shown");
inline const QString serveMarks = QStringLiteral("serveMarks");

// At start, before anything resets the store: a stopped match whose keys, picture or events the
// file gave back holding a value no match can have is closed as abandoned, so it is never offered
// for resume, and both the scorer and the log are told why.
void checkStoppedMatch(Journal &journal, const Settings &settings, Log &log);

} // namespace Picture
