#pragma once

#include "match/Rules.h"
#include "platform/store/JournalEntry.h"
#include "scoresheet/SheetDecision.h"
#include "state/Team.h"
#include "teams/SavedTeam.h"

#include <QMap>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A match's record as a printed scoresheet shows it, folded from its journal: every rally with its
// server and the score the scorer's board showed after it, the timeouts, line-up corrections and
// officials' decisions with the score at each, and the match's figures. A point taken back or
// withdrawn by the result panel's undo stays on the record as the paper form keeps a scorer's
// correction: struck through, with the score and time of its withdrawal, counted nowhere.
struct SheetTakeBack
{
    int scoreA = 0; // the score at which the point was taken back
    int scoreB = 0;
    double clock = 0;
    QString time;
};

struct SheetRally
{
    Team scorer = Team::A;
    Team server = Team::A;
    int scoreA = 0; // both scores after the rally
    int scoreB = 0;
    double clock = 0;     // set clock, seconds
    QString time;         // wall clock, ISO 8601
    bool penalty = false; // the point of a penalty given to the other team
    std::optional<SheetTakeBack> takenBack;
};

struct SheetTimeout
{
    Team team = Team::A;
    int number = 0; // the team's first or second
    int scoreA = 0;
    int scoreB = 0;
    double clock = 0;
    QString time;
};

struct SheetCorrection
{
    QStringList lineupA;
    QStringList lineupB;
    int scoreA = 0;
    int scoreB = 0;
    double clock = 0;
    QString time;
};

struct SheetSet
{
    int number = 0;
    int scoreA = 0;
    int scoreB = 0;
    std::optional<Team> winner; // none while the set is not recorded
    QString start;
    QString end;
    QString duration; // as the scoring screen showed it
    int durationSeconds = 0;
    std::vector<SheetRally> rallies; // the rallies standing, in order
    std::vector<SheetRally> played;  // every rally scored, in order, those taken back marked
    std::vector<SheetTimeout> timeouts;
    std::vector<SheetCorrection> corrections;
    std::vector<SheetDecision> decisions; // the officials', in order
};

struct TeamFigures
{
    QString name;
    QStringList lineup; // the starting line-up
    // The saved team's roster as the match was set up with it; none for a name typed by hand.
    std::optional<SavedTeam> roster;
    int sets = 0;
    int points = 0;
    int longestServeRun = 0; // most points won in a row on the team's own serve
    int receptions = 0;      // rallies played on the other team's serve
    int sideOuts = 0;        // of those, the ones the team won
    // Side-outs won of rallies received, in percent; 0 when the team never received.
    double sideOutPercent() const { return receptions == 0 ? 0 : 100.0 * sideOuts / receptions; }
};

struct Scoresheet
{
    qint64 match = 0;
    QString state;
    int setsToPlay = 0;
    int points = 0;
    Rules rules; // the match's own
    int toss = 0;
    int choice = 0;
    QString start;
    QString end;
    int durationSeconds = 0; // the sets' durations together
    std::array<TeamFigures, 2> teams;
    std::vector<SheetSet> sets;
    // The match's details as last set (MatchDetails' fields), the remarks among them.
    QMap<QString, QString> details;
    // The events the sheet was folded from, with their hashes: the sealed record it carries.
    std::vector<JournalEntry> events;

    const TeamFigures &team(Team which) const { return teams[teamIndex(which)]; }
};

Scoresheet scoresheetOf(const JournalMatch &match, const std::vector<JournalEntry> &events);

// Line-up entries of the team as the sheet names its players: "7 ANNA" where its roster knows the
// number, else the entry as typed.
QStringList namedEntries(const TeamFigures &team, const QStringList &entries);
// The decision with the players it names (who left and entered, the libero, the player
// sanctioned) named so by its team's roster, for the lines that describe it.
SheetDecision withPlayersNamed(const Scoresheet &sheet, SheetDecision decision);

// "01 : 02 : 03" (hours, minutes, seconds) as seconds; 0 for anything else.
int durationSeconds(const QString &duration);
// Seconds as "h:mm:ss".
QString durationText(int seconds);
// An event's time of day (ISO 8601) in the format given ("HH:mm"), or "–" when there is none.
QString clockText(const QString &time, const QString &format);
