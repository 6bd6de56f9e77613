#pragma once

#include "state/Team.h"

#include <QString>

// Every key of the match state, spelled as the store has always spelled them. Nothing else in the
// app spells a key.
namespace MatchKey {

// Keys of a family, numbered by set, team or line-up slot.
QString setScoreKey(int sets, int set); // sets: 1, 3 or 5; set: 1..sets
QString hourKey(int sets, int set);
QString minKey(int sets, int set);
QString secKey(int sets, int set);
QString runningScoreKey(int set, Team team);    // set: 1..5
QString currentLineupKey(Team team, int slot);  // slot: 1..7, 7 repeats slot 1
QString startingLineupKey(Team team, int slot); // slot: 1..6
QString timeoutKey(Team team, int timeout);     // timeout: 1 or 2

// The key of a per-team value, for code that serves both teams alike.
const QString &scoreKey(Team team);      // TeamAScore, TeamBScore
const QString &serveRunKey(Team team);   // trackServeA, trackServeB
const QString &setsWonKey(Team team);    // ownTeamA, ownTeamB
const QString &teamNameKey(Team team);   // Team1Name, Team2Name

// Integers.
inline const QString Set = QStringLiteral("Set");
inline const QString noOfPoints = QStringLiteral("noOfPoints");
inline const QString CurrentSet = QStringLiteral("CurrentSet");
inline const QString toss = QStringLiteral("toss");
inline const QString choiceSelected = QStringLiteral("choiceSelected");
inline const QString Originalserve = QStringLiteral("Originalserve");
inline const QString rotation = QStringLiteral("rotation");
inline const QString serve = QStringLiteral("serve");
inline const QString TeamAScore = QStringLiteral("TeamAScore");
inline const QString TeamBScore = QStringLiteral("TeamBScore");
inline const QString trackServeA = QStringLiteral("trackServeA");
inline const QString trackServeB = QStringLiteral("trackServeB");
inline const QString ownTeamA = QStringLiteral("ownTeamA");
inline const QString ownTeamB = QStringLiteral("ownTeamB");
inline const QString changingSet = QStringLiteral("changingSet");
inline const QString donePointSelection = QStringLiteral("donePointSelection");
inline const QString timeOutTeam11 = timeoutKey(Team::A, 1);
inline const QString timeOutTeam12 = timeoutKey(Team::A, 2);
inline const QString timeOutTeam21 = timeoutKey(Team::B, 1);
inline const QString timeOutTeam22 = timeoutKey(Team::B, 2);

// Strings.
inline const QString Team1Name = QStringLiteral("Team1Name");
inline const QString Team2Name = QStringLiteral("Team2Name");

} // namespace MatchKey
