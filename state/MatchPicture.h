#pragma once

#include <QString>
#include <QVariantMap>

class Journal;
class Log;
class Settings;
struct JournalMatch;

// The picture of a match in play that the journal keeps for a resume: what the scoring screen
// showed (its labels' texts, its panels, its clock and countdown, its flags), and every match key.
// While the match is played its keys are the store's own, committed with the picture in each
// frame, so the picture only says so; the next start copies them into it before the splash
// resets them.
namespace Picture {

inline const QString keys = QStringLiteral("keys");
inline const QString keysInStore = QStringLiteral("keysInStore");
inline const QString screen = QStringLiteral("screen");
inline const QString labels = QStringLiteral("labels");
inline const QString shown = QStringLiteral("shown");
inline const QString interactable = QStringLiteral("interactable");
inline const QString serveMarks = QStringLiteral("serveMarks");
inline const QString clock = QStringLiteral("clock");
inline const QString clockStopped = QStringLiteral("clockStopped");
inline const QString timeoutLeft = QStringLiteral("timeoutLeft");
inline const QString timeoutTeam = QStringLiteral("timeoutTeam");
inline const QString technicalTimeout = QStringLiteral("technicalTimeout");
inline const QString matchWon = QStringLiteral("matchWon");
inline const QString setWinner = QStringLiteral("setWinner");
inline const QString setRecorded = QStringLiteral("setRecorded");

// Every key of the store, as a map of integers and texts.
QVariantMap storedKeys(const Settings &settings);
// Replaces the whole store with the keys of a picture.
void restoreKeys(Settings &settings, const QVariantMap &keys);
// At start, before anything resets the store: the keys a stopped match left go into its picture,
// and a match the file gave back damaged is set aside (setAsideIfDamaged).
void keepKeysOfStoppedMatch(Journal &journal, const Settings &settings, Log &log);
// A match whose picture or events hold a value no match can have is closed as abandoned, so it is
// never offered for resume, and both the scorer and the log are told why.
void setAsideIfDamaged(Journal &journal, const JournalMatch &match, const QVariantMap &picture,
                       Log &log);

} // namespace Picture
