/*
 * Rebuilds a match's state by replaying its journal. The fold turns one entry into a typed event,
 * lets the event's type pick the apply overload that changes the state, then hands the raw entry
 * to the officials' record and the technical timeouts. Entries must come in journal order, because
 * each overload builds on what earlier ones left: an undo, for instance, needs the serve runs the
 * latest point stored. An entry that does not read as a known event leaves the state as it was.
 */
#include "match/MatchState.h"

#include "match/Liberos.h"
#include "match/MatchEvents.h"
#include "match/SetRows.h"
#include "match/SetRules.h"
#include "match/Substitutions.h"
#include "match/TechnicalTimeouts.h"

namespace {

// A list shorter than six gives empty texts for the slots it lacks, since value() tolerates an
// index past the end.
Lineup lineupOf(const QStringList &players)
{
    Lineup lineup;
    for (std::size_t slot = 0; slot < 6; ++slot)
        lineup[slot] = players.value(static_cast<qsizetype>(slot));
    // The seventh place repeats slot 1, so it has to be set after the loop has filled the first.
    lineup[6] = lineup[0];
    return lineup;
}

// Null when the set has no running score to keep. The place counts from 1, the array from 0.
QString *runningScore(MatchState &state, Team team)
{
    const std::optional<int> place = runningScoreSet(state.format.rules.sets, state.set);
    if (!place)
        return nullptr;
    return &state.runningScores[static_cast<std::size_t>(*place - 1)][teamIndex(team)];
}

// The stamp is the source of the set number and of the serve, which is kept in three places that
// must agree when a set opens.
void beginSet(MatchState &state, const EventStamp &stamp)
{
    state.set = stamp.set;
    state.rally.serve = stamp.serve;
    state.firstServe = stamp.serve;
    state.rallies = {stamp.serve, {}};
}

void apply(MatchState &state, const EventStamp &stamp, const MatchEvent::Setup &setup)
{
    // Starting from an empty state means nothing of an earlier match survives a second setup
    // event.
    state = {};
    state.format = {rulesOf(setup), setup.points};
    state.teams[0].name = setup.team1;
    state.teams[1].name = setup.team2;
    state.teams[0].starting = lineupOf(setup.lineupA);
    state.teams[1].starting = lineupOf(setup.lineupB);
    state.toss = setup.toss;
    state.choice = setup.choice;
    state.lineups = setup.lineups;
    state.rosters = setup.rosters;
    state.rally.lineups = {state.teams[0].starting, state.teams[1].starting};
    beginSet(state, stamp);
}

void apply(MatchState &state, const EventStamp &stamp, const MatchEvent::SetStart &)
{
    beginSet(state, stamp);
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Point &point)
{
    // Kept for a later undo: the runs before this rally cannot be worked out from the score alone.
    state.runsBeforePoint = point.runsBefore;
    state.rally = scored(state.rally, point.team, state.format.rules);
    state.rallies.winners.push_back(point.team);
    // Each rally adds one entry to both texts, the new score for the winner and a dash for the
    // other. If A scores and then B, A's text reads " 1 -" and B's " - 1". The score must already
    // be counted here.
    if (QString *scorer = runningScore(state, point.team)) {
        *scorer += u' ' + QString::number(state.rally.scores[teamIndex(point.team)]);
        *runningScore(state, otherTeam(point.team)) += QStringLiteral(" -");
    }
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::TakeBack &takeBack)
{
    // The take-back is worked out from the full list of rallies, so the list is shortened only
    // afterwards, and only if a rally was in fact removed.
    const RallyTakeBack taken =
        takenBack(state.rally, takeBack.team, state.rallies, state.format.rules);
    state.rally = taken.rally;
    if (taken.removal)
        state.rallies = withoutLatestOf(std::move(state.rallies), takeBack.team);
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Timeout &timeout)
{
    std::array<bool, 3> &used = state.teams[teamIndex(timeout.team)].timeouts;
    if (timeout.number >= 1 && timeout.number <= static_cast<int>(used.size()))
        used[static_cast<std::size_t>(timeout.number - 1)] = true;
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Correction &correction)
{
    // The starting line-ups stay as they were, so the next set begins from them and not from the
    // correction.
    state.rally.lineups = {lineupOf(correction.lineupA), lineupOf(correction.lineupB)};
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::SetEnd &setEnd)
{
    state.results.push_back(
        {state.set, state.rally.scores[0], state.rally.scores[1], setEnd.team, setEnd.duration});
    ++state.teams[teamIndex(setEnd.team)].setsWon;
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Undo &undo)
{
    // A result is dropped only if it belongs to the current set. Its winner must be read before
    // the pop.
    if (!state.results.empty() && state.results.back().set == state.set) {
        --state.teams[teamIndex(state.results.back().winner)].setsWon;
        state.results.pop_back();
    }
    const RallyWithdrawal taken =
        withdrawn(state.rally, undo.team, state.rallies, state.runsBeforePoint, state.format.rules);
    state.rally = taken.rally;
    state.rallies = withoutLatestOf(std::move(state.rallies), undo.team);
    const std::optional<int> place = runningScoreSet(state.format.rules.sets, state.set);
    if (!place)
        return;
    // Cutting at the last space removes one rally's entry: " 1 - 2" becomes " 1 -". With no space
    // lastIndexOf gives -1, which left() would take as the whole text, hence the floor of 0.
    for (QString &text : state.runningScores[static_cast<std::size_t>(*place - 1)])
        text = text.left(std::max<qsizetype>(text.lastIndexOf(u' '), 0));
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::NextSet &)
{
    state = nextSet(std::move(state));
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::DecidingSet &)
{
    state.decidingSetChosen = true;
    state.format.points = state.format.rules.decidingPoints;
}

void apply(MatchState &state, const EventStamp &stamp, const MatchEvent::ServePick &)
{
    state.setBegun = false;
    state.rally.serve = stamp.serve;
    state.firstServe = stamp.serve;
    state.rallies.firstServer = stamp.serve;
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::MatchEnd &)
{
    state.finished = true;
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Abandon &)
{
    state.abandoned = true;
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::Substitution &substitution)
{
    Lineup &lineup = state.rally.lineups[teamIndex(substitution.team)];
    lineup = substituted(lineup, substitution.out, substitution.in);
}

void apply(MatchState &state, const EventStamp &, const MatchEvent::LiberoExchange &exchange)
{
    Lineup &lineup = state.rally.lineups[teamIndex(exchange.team)];
    // Looks for whoever is on court now: the player when the libero enters, the libero when he
    // leaves. Slot 0 means not found, and the exchange then changes nothing.
    const int slot = courtSlotOf(lineup, exchange.entering ? exchange.player : exchange.libero);
    if (slot == 0)
        return;
    lineup = exchanged(
        lineup, {exchange.libero, exchange.player, slot, exchange.entering, exchange.forced});
}

// The rest changes only what the officials' record and the count of technical timeouts keep.
template <typename Other> void apply(MatchState &, const EventStamp &, const Other &) {}

} // namespace

SetEndCheck MatchState::setEnd() const
{
    return checkSetEnd(rally.scores[0], rally.scores[1],
                       setTargetOf(format.rules, set, format.points));
}

std::optional<Team> MatchState::matchWinner() const
{
    const int needed = setsToWinMatch(format.rules.sets);
    for (const Team which : {Team::A, Team::B}) {
        // Without the check on `needed`, a need of 0 would make team A the winner before a set was
        // played.
        if (needed > 0 && team(which).setsWon >= needed)
            return which;
    }
    return std::nullopt;
}

// Sets won, results, running scores and the serve carry over; a later event's stamp brings the new
// serve.
MatchState nextSet(MatchState state)
{
    ++state.set;
    state.rally.scores = {0, 0};
    state.rally.lineups = {state.teams[0].starting, state.teams[1].starting};
    state.rallies.winners.clear();
    for (MatchState::TeamSide &team : state.teams)
        team.timeouts = {};
    state.setBegun = true;
    return state;
}

MatchState fold(MatchState state, const JournalEntry &event)
{
    const std::optional<MatchEvent::Any> typed = MatchEvent::eventOf(event.kind, event.body);
    if (!typed)
        return state;
    const EventStamp stamp = stampOf(event.body);
    // An exact overload is preferred to the template, so a kind without its own apply falls
    // through to the empty one.
    std::visit([&](const auto &kind) { apply(state, stamp, kind); }, *typed);
    foldOfficiating(state.officiating, event);
    foldTechnicalTimeouts(state.technicalTimeouts, event);
    return state;
}

MatchState foldMatch(const std::vector<JournalEntry> &events)
{
    MatchState state;
    for (const JournalEntry &event : events)
        state = fold(std::move(state), event);
    return state;
}

// The first setup entry that can be read decides; with none, the default rules are returned.
Rules rulesOfMatch(const std::vector<JournalEntry> &events)
{
    for (const JournalEntry &event : events) {
        if (event.kind != MatchEvent::setup)
            continue;
        if (const std::optional<MatchEvent::Any> setup =
                MatchEvent::eventOf(event.kind, event.body))
            return rulesOf(std::get<MatchEvent::Setup>(*setup));
    }
    return {};
}
