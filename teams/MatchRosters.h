#pragma once

#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

class SavedTeams;

// The roster copies a match's set-up event carries: "roster1" and "roster2", each the record of
// the saved team picked for that side (with its "id"), for a side whose name is still the one the
// pick put there. A side without one has none.
QVariantMap rosterFacts(const SavedTeams &teams, const QString &team1Name,
                        const QString &team2Name);

struct JournalEntry;
struct SavedTeam;

// The side's (1 or 2) roster copy of a set-up event's facts; none for a side without one.
std::optional<SavedTeam> rosterOf(const QVariantMap &setupFacts, int side);
// The side's roster copy of the match whose events these are (its set-up event's); none for a
// side typed by hand, or before the match has opened.
std::optional<SavedTeam> rosterInPlay(const std::vector<JournalEntry> &events, int side);
// A line-up entry as a scoresheet names the player: "7 ANNA" when the entry is a shirt number
// the roster names, else the entry as it stands.
QString playerNamed(const std::optional<SavedTeam> &roster, const QString &entry);
// The roster a line each, as a scoresheet lists it: "7 ANNA C", "1 LI L", "Head coach: MARIA".
QStringList rosterLines(const SavedTeam &roster);
