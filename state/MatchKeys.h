#pragma once

#include "platform/store/Key.h"
#include "state/Team.h"

#include <QString>

// Every key of the match state, spelled as the store has always spelled them. Nothing else in the
// app spells a key.
namespace MatchKey {

// Keys of a family, numbered by set, team or line-up slot.
TextKey setScoreKey(int sets, int set); // sets: 1, 3 or 5; set: 1..sets
TextKey hourKey(int sets, int set);
TextKey minKey(int sets, int set);
TextKey secKey(int sets, int set);
TextKey runningScoreKey(int set, Team team);    // set: 1..5
TextKey currentLineupKey(Team team, int slot);  // slot: 1..7, 7 repeats slot 1
TextKey startingLineupKey(Team team, int slot); // slot: 1..6
IntKey timeoutKey(Team team, int timeout);      // timeout: 1 or 2

// The key of a per-team value, for code that serves both teams alike.
const IntKey &scoreKey(Team team);     // TeamAScore, TeamBScore
const IntKey &serveRunKey(Team team);  // trackServeA, trackServeB
const IntKey &setsWonKey(Team team);   // ownTeamA, ownTeamB
const TextKey &teamNameKey(Team team); // Team1Name, Team2Name

// Integers.
inline const IntKey Set{QStringLiteral("Set")};
inline const IntKey noOfPoints{QStringLiteral("noOfPoints")};
inline const IntKey CurrentSet{QStringLiteral("CurrentSet")};
inline const IntKey toss{QStringLiteral("toss")};
inline const IntKey choiceSelected{QStringLiteral("choiceSelected")};
inline const IntKey Originalserve{QStringLiteral("Originalserve")};
inline const IntKey rotation{QStringLiteral("rotation")};
inline const IntKey serve{QStringLiteral("serve")};
inline const IntKey TeamAScore{QStringLiteral("TeamAScore")};
inline const IntKey TeamBScore{QStringLiteral("TeamBScore")};
inline const IntKey trackServeA{QStringLiteral("trackServeA")};
inline const IntKey trackServeB{QStringLiteral("trackServeB")};
inline const IntKey ownTeamA{QStringLiteral("ownTeamA")};
inline const IntKey ownTeamB{QStringLiteral("ownTeamB")};
inline const IntKey changingSet{QStringLiteral("changingSet")};
inline const IntKey donePointSelection{QStringLiteral("donePointSelection")};
inline const IntKey timeOutTeam11 = timeoutKey(Team::A, 1);
inline const IntKey timeOutTeam12 = timeoutKey(Team::A, 2);
inline const IntKey timeOutTeam21 = timeoutKey(Team::B, 1);
inline const IntKey timeOutTeam22 = timeoutKey(Team::B, 2);

// Strings.
inline const TextKey Team1Name{QStringLiteral("Team1Name")};
inline const TextKey Team2Name{QStringLiteral("Team2Name")};

} // namespace MatchKey
