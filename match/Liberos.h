#pragma once

#include "match/Lineup.h"
#include "match/Officiating.h"
#include "match/Rules.h"

// The libero's replacements: not substitutions, back row only, never for the server of the team
// serving (Rule 19.3.1.3), one completed rally between two, and out before the player they
// replaced would rotate into the front row.

// A libero exchange to be made: `entering` the libero takes `player`'s slot, else leaves it to
// them.
struct LiberoExchange
{
    QString libero;
    QString player;
    int slot = 0; // 1 to 6
    bool entering = true;
    bool forced = false;
};

// Why `entry` cannot be named a libero of the team; empty when it can. A libero is named off
// court, before playing, and a team names at most the rules' count (two indoors).
QString liberoNamingRefusal(const TeamOfficiating &record, const Lineup &lineup,
                            const QString &entry, const Rules &rules = {});

// Slots 1, 5 and 6 are the back row; 2, 3 and 4 the front row.
bool isBackRow(int slot);

// The exchange the scorer asks for by picking `picked` on court: the libero on court goes out
// for the player they replaced, or a libero (`typed`, or the first named one free to play) comes
// in for a back-row player. An error says why there is none.
struct LiberoVerdict
{
    std::optional<LiberoExchange> exchange;
    QString refusal;
};
LiberoVerdict liberoExchangeFor(const TeamOfficiating &record, const Lineup &lineup,
                                const QString &picked, const QString &typed);

// The exit the rotation forces: the libero on court stands in the front row.
std::optional<LiberoExchange> forcedLiberoExit(const TeamOfficiating &record, const Lineup &lineup);

// The line-up after the exchange; slot 7 stays equal to slot 1.
Lineup exchanged(Lineup lineup, const LiberoExchange &exchange);

// "Number 9 (libero) must leave: number 4 comes back."
QString forcedExitNotice(const LiberoExchange &exchange);
