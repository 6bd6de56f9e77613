#pragma once

#include "platform/store/JournalEntry.h"

class Journal;

#include <QMap>
#include <QStringList>

#include <vector>

// What the scoresheet's header and approval box say of a match beyond its play: where and what it
// is, and who officiated it. Each is journaled as a `detail` event when set or changed; the sheet
// shows the latest.
namespace MatchDetails {

inline const QStringList fields{QStringLiteral("competition"), QStringLiteral("city"),
                                QStringLiteral("country"),     QStringLiteral("hall"),
                                QStringLiteral("phase"),       QStringLiteral("number"),
                                QStringLiteral("division"),    QStringLiteral("category"),
                                QStringLiteral("date"),        QStringLiteral("time"),
                                QStringLiteral("referee1"),    QStringLiteral("referee2"),
                                QStringLiteral("scorer"),      QStringLiteral("assistantScorer"),
                                QStringLiteral("lineJudge1"),  QStringLiteral("lineJudge2"),
                                QStringLiteral("lineJudge3"),  QStringLiteral("lineJudge4"),
                                QStringLiteral("remarks")};
inline const QString remarks = QStringLiteral("remarks");

// UTF-16 units a detail keeps, cut between graphemes; the remarks may run longer.
inline constexpr int detailLength = 60;
inline constexpr int remarksLength = 2000;
QString keptText(const QString &field, const QString &text);

// The latest text of each field the events set; a field never set, or set empty, is absent.
QMap<QString, QString> detailsOf(const std::vector<JournalEntry> &events);

// The details of the match in play, or those waiting for the next match when none is.
QMap<QString, QString> currentDetails(const Journal &journal);
// Journals a change of one field, stamped with the match's latest moment and the wall clock's
// time; kept for the next match when none is in play. False for a field that is none of them.
bool note(Journal &journal, const QString &field, const QString &text);

} // namespace MatchDetails
