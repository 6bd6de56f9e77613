#pragma once

#include <QString>

// The kinds of event a match journals, and the names of the facts their bodies carry. Every event
// carries the set, both scores after it, the serve, the set clock and the wall-clock time.
namespace MatchEvent {

inline const QString setup =
    QStringLiteral("setup"); // the match opened: names, format, toss, line-ups
inline const QString setStart =
    QStringLiteral("setStart"); // a later set's screen opened, its first serve
inline const QString point = QStringLiteral("point");           // team won a rally
inline const QString takeBack = QStringLiteral("takeBack");     // team's latest point taken back
inline const QString timeout = QStringLiteral("timeout");       // team took its timeout 1 or 2
inline const QString correction = QStringLiteral("correction"); // the current line-ups corrected
inline const QString setEnd = QStringLiteral("setEnd");   // a set recorded: winner, score, duration
inline const QString undo = QStringLiteral("undo");       // the set-ending rally withdrawn
inline const QString nextSet = QStringLiteral("nextSet"); // the next set begins
inline const QString decidingSet = QStringLiteral("decidingSet"); // the deciding set played to 15
inline const QString servePick =
    QStringLiteral("servePick");                            // the deciding set's first serve picked
inline const QString matchEnd = QStringLiteral("matchEnd"); // the final summary shown
inline const QString resume = QStringLiteral("resume");     // the match resumed after a restart
inline const QString abandon = QStringLiteral("abandon");   // the match left unfinished
inline const QString substitution =
    QStringLiteral("substitution"); // a player replaced in the team's line-up
inline const QString liberoNamed =
    QStringLiteral("liberoNamed"); // a player of the team named its libero
inline const QString liberoExchange =
    QStringLiteral("liberoExchange"); // a libero in for a back-row player, or out
inline const QString sanction =
    QStringLiteral("sanction"); // a card or a delay sanction for a team member
inline const QString changeEnds = QStringLiteral("changeEnds"); // the teams changed ends
inline const QString technicalTimeout =
    QStringLiteral("technicalTimeout"); // the leading team reached 8 or 16: a technical timeout

} // namespace MatchEvent

namespace EventFact {

inline const QString set = QStringLiteral("set");
inline const QString scoreA = QStringLiteral("scoreA");
inline const QString scoreB = QStringLiteral("scoreB");
inline const QString serve = QStringLiteral("serve");
inline const QString clock = QStringLiteral("clock");
inline const QString time = QStringLiteral("time");
inline const QString team = QStringLiteral("team");
// A take-back that found a point of the team to remove.
inline const QString removed = QStringLiteral("removed");
// What a point changed that only its withdrawal puts back.
inline const QString runsBefore = QStringLiteral("runsBefore");
// A substitution: who left, who entered, and whether it was exceptional (not counted).
inline const QString playerOut = QStringLiteral("out");
inline const QString playerIn = QStringLiteral("in");
inline const QString exceptional = QStringLiteral("exceptional");
// A libero exchange: the libero, the back-row player, whether the libero entered, and whether
// the rotation forced the libero out.
inline const QString libero = QStringLiteral("libero");
inline const QString player = QStringLiteral("player");
inline const QString entering = QStringLiteral("entering");
inline const QString forced = QStringLiteral("forced");
// A sanction: its kind (SanctionKind's names) and who took it ("player", "coach" or "team"; the
// player's entry in `player`).
inline const QString sanction = QStringLiteral("sanction");
inline const QString member = QStringLiteral("member");
// A change of ends: after a set ("set") or at 8 in the deciding set ("deciding").
inline const QString reason = QStringLiteral("reason");

} // namespace EventFact
