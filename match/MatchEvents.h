#pragma once

#include "match/Rules.h"
#include "match/Sanctions.h"
#include "state/Team.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>
#include <variant>

// The kinds of event a match journals, and the names of the facts their bodies carry. Every event
// carries the set, both scores after it, the serve, the set clock and the wall-clock time.
namespace MatchEvent {

inline const QString setup =
    QStringLiteral("setup"); // the match opened: names, format, toss, line-ups
inline const QString setStart =
    QStringLiteral("setStart"); // a later set's screen opened, its first serve
inline const QString point = QStringLiteral("point");           // team won a rally
inline const QString takeBack = QStringLiteral("takeBack");     // team's latest point taken back
inline const QString timeout = QStringLiteral("timeout");       // team took its timeout 1, 2 or 3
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
inline const QString improperRequest =
    QStringLiteral("improperRequest"); // a team's request refused: a substitution or a timeout
inline const QString detail =
    QStringLiteral("detail"); // a match detail set or changed: the competition, an official, ...
inline const QString signature =
    QStringLiteral("signature"); // a captain, a coach, the scorer or a referee signed the sheet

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
// A misconduct sanction of a member sanctioned before in the match: the heaviest sanction before,
// where the member stood on the sanctions scale.
inline const QString after = QStringLiteral("after");
// A change of ends: after a set ("set") or at 8 in the deciding set ("deciding").
inline const QString reason = QStringLiteral("reason");
// A match detail: which (MatchDetails.h) and its text.
inline const QString detailField = QStringLiteral("field");
inline const QString detailText = QStringLiteral("text");
// A signature: who signed (Signatures.h), the strokes (each a list of x, y, x, y, ... in the
// signing box, 0 to 1 each way), whether under protest, and for the approval the chain's last
// hash before it.
inline const QString role = QStringLiteral("role");
inline const QString strokes = QStringLiteral("strokes");
inline const QString underProtest = QStringLiteral("underProtest");
inline const QString sealed = QStringLiteral("sealed");
// An improper request: what was asked ("substitution" or "timeout") and the refusal's sentence.
inline const QString request = QStringLiteral("request");
inline const QString refusal = QStringLiteral("refusal");

} // namespace EventFact

// The facts every event carries: the set, both scores after the event, the serve, the set clock
// (seconds) and the time of day (ISO 8601).
struct EventStamp
{
    int set = 0;
    int scoreA = 0;
    int scoreB = 0;
    int serve = 0;
    double clock = 0;
    QString time;
    bool operator==(const EventStamp &) const = default;
};

// Each kind of event as a value, with its own facts; a body is written from one and read into one
// here alone, so that no two readers spell a fact two ways.
namespace MatchEvent {

struct Setup
{
    QString team1;
    QString team2;
    int sets = 0;
    int points = 0;
    QStringList lineupA; // the starting line-ups, slots 1 to 6
    QStringList lineupB;
    int toss = 0;
    int choice = 0;
    int lineups = 0; // the set-up's "rotation": whether line-ups were entered
    // The saved teams' rosters as they were when the match opened ("roster1", "roster2"), for a
    // side picked from the saved teams; empty for names typed by hand.
    QVariantMap rosters;
    // The rules the match is played by; none in a journal written before they travelled with the
    // match, whose rules are Indoor's from its sets and points.
    std::optional<Rules> rules{};
    bool operator==(const Setup &) const = default;
};
struct SetStart
{
    bool operator==(const SetStart &) const = default;
};
struct Point
{
    Team team = Team::A;
    std::array<int, 2> runsBefore{0, 0}; // both serve runs before the rally
    bool operator==(const Point &) const = default;
};
struct TakeBack
{
    Team team = Team::A;
    bool removed = false; // a rally of the team stood and was removed
    bool operator==(const TakeBack &) const = default;
};
struct Timeout
{
    Team team = Team::A;
    int number = 0; // the team's timeout 1 or 2
    bool operator==(const Timeout &) const = default;
};
struct Correction
{
    QStringList lineupA; // the current line-ups as corrected, slots 1 to 6
    QStringList lineupB;
    bool operator==(const Correction &) const = default;
};
struct SetEnd
{
    Team team = Team::A;
    QString duration; // as the set clock showed it, "hh : mm : ss"
    bool operator==(const SetEnd &) const = default;
};
struct Undo
{
    Team team = Team::A;
    bool operator==(const Undo &) const = default;
};
struct NextSet
{
    bool operator==(const NextSet &) const = default;
};
struct DecidingSet
{
    bool operator==(const DecidingSet &) const = default;
};
struct ServePick
{
    bool operator==(const ServePick &) const = default;
};
struct MatchEnd
{
    bool operator==(const MatchEnd &) const = default;
};
struct Resume
{
    bool operator==(const Resume &) const = default;
};
struct Abandon
{
    bool operator==(const Abandon &) const = default;
};
struct Substitution
{
    Team team = Team::A;
    QString out;
    QString in;
    bool exceptional = false;
    bool operator==(const Substitution &) const = default;
};
struct LiberoNamed
{
    Team team = Team::A;
    QString libero;
    bool operator==(const LiberoNamed &) const = default;
};
struct LiberoExchange
{
    Team team = Team::A;
    QString libero;
    QString player;
    bool entering = true;
    bool forced = false;
    bool operator==(const LiberoExchange &) const = default;
};
struct Sanction
{
    Team team = Team::A;
    SanctionKind kind = SanctionKind::Warning;
    TeamMember member = TeamMember::Player;
    QString player; // the player's entry, for a player
    // For a repeated misconduct: the member's heaviest sanction before, on the sanctions scale.
    std::optional<SanctionKind> after;
    bool operator==(const Sanction &) const = default;
};
struct ImproperRequest
{
    Team team = Team::A;
    QString request; // requestKindName's: "substitution" or "timeout"
    QString refusal; // the sentence the desk said, naming the rule
    bool operator==(const ImproperRequest &) const = default;
};
struct ChangeEnds
{
    QString reason; // endsReasonName's
    bool operator==(const ChangeEnds &) const = default;
};
struct TechnicalTimeout
{
    bool operator==(const TechnicalTimeout &) const = default;
};
struct Signature
{
    QString role;
    QVariantList strokes;
    bool underProtest = false;
    QString sealed;
    bool operator==(const Signature &) const = default;
};
struct Detail
{
    QString field; // one of MatchDetails' fields
    QString text;
    bool operator==(const Detail &) const = default;
};

using Any = std::variant<Setup, SetStart, Point, TakeBack, Timeout, Correction, SetEnd, Undo,
                         NextSet, DecidingSet, ServePick, MatchEnd, Resume, Abandon, Substitution,
                         LiberoNamed, LiberoExchange, Sanction, ImproperRequest, ChangeEnds,
                         TechnicalTimeout, Detail, Signature>;

// The kind the journal keeps the event under.
QString kindOf(const Any &event);
// The event's own facts, as its body carries them beside the stamp's.
QVariantMap factsOf(const Any &event);
// The event a journal's entry holds; none for a kind this version does not know or a body that
// does not read as its kind.
std::optional<Any> eventOf(const QString &kind, const QVariantMap &body);

} // namespace MatchEvent

// The rules of a match by its setup.
Rules rulesOf(const MatchEvent::Setup &setup);

EventStamp stampOf(const QVariantMap &body);
// The body the journal keeps: the stamp's facts and the event's own.
QVariantMap bodyOf(const EventStamp &stamp, const MatchEvent::Any &event);
