#pragma once

#include "match/Lineup.h"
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
// The same, and by the sanctions scale (Rule 21.3) for the member's misconduct so far in the
// match: each sanction is heavier than the member's last (a penalty for rude conduct, then an
// expulsion, then a disqualification), offensive conduct starts at an expulsion and aggression
// is a disqualification, so every step above the last one is open. A warning (a yellow card) is
// no sanction and stays open to a member not disqualified; delays have a scale of their own.
QString sanctionRefusal(const TeamOfficiating &record, SanctionKind kind, TeamMember member,
                        const QString &player);
// The heaviest sanction (a penalty, an expulsion or a disqualification) the member has had in the
// match, if any: where the member stands on the scale.
std::optional<SanctionKind> heaviestSanction(const TeamOfficiating &record, TeamMember member,
                                             const QString &player);
// What the scale leaves open to a member with a sanction already ("Number 7 has a penalty: the
// scale allows an expulsion or a disqualification (Rule 21.3)."); empty for a member with none.
QString sanctionScaleNotice(const TeamOfficiating &record, TeamMember member,
                            const QString &player);

// A player of the team's line-up who may not play in the set in play: one out for the match before
// the set began (disqualified, Rule 21.3.3, or replaced by an exceptional substitution, Rule
// 15.7), standing in a later set's starting line-up before its first serve; empty when none
// does. The line-up is corrected before the set can begin. Expelled players are out for their
// set only.
QString barredStarter(const OfficiatingRecord &record, Team team, const Lineup &lineup);
// "Rule 21.3.3: number 5 is disqualified and may not play in this match: correct the line-up
// before the first serve."
QString barredStarterNotice(const TeamOfficiating &record, const QString &player);

// Whether the sanction gives the other team a point and the serve.
bool givesPointToOther(SanctionKind kind);
// The team that wins the rally a sanction of `sanctioned` gives away, if it gives one; the point
// is then scored as any rally's (`scored`), so a penalty can end the set.
std::optional<Team> pointWinnerOf(SanctionKind kind, Team sanctioned);
// Whether the sanctioned player must leave the court.
bool sendsOff(SanctionKind kind);

// The line the scorer reads once the sanction is recorded ("Penalty: a point to the other team.").
QString sanctionNotice(SanctionKind kind, TeamMember member, const QString &player);
