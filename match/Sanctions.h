#pragma once

#include "match/Officiating.h"

// The sanctions a referee gives and what each does to the match: a penalty's point and serve go
// to the other team through the rally's own rules (so a penalty can end a set); an expelled
// player sits out the set and a disqualified one the match, and either leaves the court by a
// substitution.

enum class SanctionKind {
    Warning,
    Penalty,
    Expulsion,
    Disqualification,
    DelayWarning,
    DelayPenalty
};
enum class TeamMember { Player, Coach, Team };

// Names as the journal keeps them ("warning", "penalty", ...).
QString sanctionKindName(SanctionKind kind);
std::optional<SanctionKind> sanctionKindNamed(const QString &name);
QString teamMemberName(TeamMember member);
// As a scorer reads it ("Delay warning").
QString sanctionKindShown(SanctionKind kind);

bool isDelay(SanctionKind kind);
// A delay: a warning for the team's first of the match, a penalty for each later one.
SanctionKind delaySanction(const TeamOfficiating &record);

// Why `member` (the player `player`, for a player) cannot take `kind`; empty when they can.
QString sanctionRefusal(SanctionKind kind, TeamMember member, const QString &player);

// Whether the sanction gives the other team a point and the serve.
bool givesPointToOther(SanctionKind kind);
// The team that wins the rally a sanction of `sanctioned` gives away, if it gives one; the point
// is then scored as any rally's (scorePoint), so a penalty can end the set.
std::optional<Team> pointWinnerOf(SanctionKind kind, Team sanctioned);
// Whether the sanctioned player must leave the court.
bool sendsOff(SanctionKind kind);

// The line the scorer reads once the sanction is recorded ("Penalty: a point to the other team.").
QString sanctionNotice(SanctionKind kind, TeamMember member, const QString &player);
