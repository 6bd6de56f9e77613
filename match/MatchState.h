#pragma once

#include "match/Officiating.h"
#include "match/Rally.h"
#include "match/Rules.h"
#include "match/SetRallies.h"
#include "platform/store/JournalEntry.h"

#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

// The match as one value, folded from its journal: `fold` applies one event, and a match is the
// fold of its events from its setup. Every rule the fold applies is one of match/'s own functions;
// it takes its numbers from the match's rules.

// A set as it was recorded: its score and the set clock when it ended.
struct SetResult
{
    int set = 0;
    int scoreA = 0;
    int scoreB = 0;
    Team winner = Team::A;
    QString duration; // "hh : mm : ss", as the set clock showed it
    bool operator==(const SetResult &) const = default;
};

struct MatchState
{
    struct Format
    {
        Rules rules;
        int points = 0; // the set in play's target: the deciding set may be played to its own
        bool operator==(const Format &) const = default;
    };
    struct TeamSide
    {
        QString name;
        Lineup starting; // slot 7 repeats slot 1
        // The timeouts used in the set, by number; the match keys hold the first two alone.
        std::array<bool, 3> timeouts{false, false, false};
        int setsWon = 0;
        bool operator==(const TeamSide &) const = default;
    };

    Format format;
    std::array<TeamSide, 2> teams; // index 0 is team 1
    int toss = 0;
    int choice = 0;
    int lineups = 0; // whether the set-up entered line-ups
    int set = 0;     // the set in play, 1 for the first
    int firstServe = 0;
    bool setBegun = false;          // a later set began, and its first serve is not picked yet
    bool decidingSetChosen = false; // the deciding set's points were answered
    RallyState rally;
    SetRallies rallies;                       // the set's rallies that stand
    std::array<int, 2> runsBeforePoint{0, 0}; // both serve runs before the latest point
    int technicalTimeouts = 0;                // in the set in play
    OfficiatingRecord officiating;
    // The running score of each set as the scoring screen writes it: a point adds the scorer's
    // new score and a dash for the other; index 0 is the set shown first.
    std::array<std::array<QString, 2>, 5> runningScores;
    std::vector<SetResult> results; // the sets recorded, in order
    bool finished = false;
    bool abandoned = false;
    // The saved teams' roster copies the set-up carries ("roster1", "roster2"), as its event holds
    // them; none for a side typed by hand.
    QVariantMap rosters;

    const TeamSide &team(Team which) const { return teams[teamIndex(which)]; }
    // How the set in play stands by its scores (checkSetEnd), and who has won it.
    SetEndCheck setEnd() const;
    std::optional<Team> setWinner() const { return setEnd().winner; }
    // The team that has won the sets the rules need, if one has.
    std::optional<Team> matchWinner() const;

    bool operator==(const MatchState &) const = default;
};

// The state after one event; an event this version cannot read changes nothing.
MatchState fold(MatchState state, const JournalEntry &event);
// The match moved on to its next set (the fold of its next-set event): the set counted, its score
// and timeouts cleared, both teams back in their starting line-up, its first serve still to come.
MatchState nextSet(MatchState state);
// The fold of a match's events, from the empty state.
MatchState foldMatch(const std::vector<JournalEntry> &events);
// The rules a match's events were played by: its setup's (Indoor from the setup's sets and points
// for a journal written before the rules travelled with it).
Rules rulesOfMatch(const std::vector<JournalEntry> &events);
