#include "state/MatchInPlay.h"

#include "match/MatchProjection.h"
#include "match/SetRows.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

namespace {

std::size_t indexOf(Team team)
{
    return static_cast<std::size_t>(teamNumber(team) - 1);
}

void takeTeam(MatchState &state, const Settings &match, Team team)
{
    const std::size_t index = indexOf(team);
    MatchState::TeamSide &side = state.teams[index];
    side.name = match.getString(MatchKey::teamNameKey(team));
    side.setsWon = match.getInt(MatchKey::setsWonKey(team));
    for (int timeout = 1; timeout <= 2; ++timeout)
        side.timeouts[static_cast<std::size_t>(timeout - 1)] =
            match.getInt(MatchKey::timeoutKey(team, timeout)) != 0;
    for (int slot = 1; slot <= 6; ++slot)
        side.starting[static_cast<std::size_t>(slot - 1)] =
            match.getString(MatchKey::startingLineupKey(team, slot));
    side.starting[6] = side.starting[0];
    state.rally.lineups[index] = readLineup(match, team);
    state.rally.scores[index] = match.getInt(MatchKey::scoreKey(team));
    state.rally.runs[index] = match.getInt(MatchKey::serveRunKey(team));
}

// A recorded set's score is stored as "25 : 21", its duration as three keys of two digits.
SetResult recordedSet(const Settings &match, int sets, int place)
{
    const QStringList points = match.getString(MatchKey::setScoreKey(sets, place)).split(u':');
    const int scoreA = points.value(0).trimmed().toInt();
    const int scoreB = points.value(1).trimmed().toInt();
    const QString duration = QStringList{match.getString(MatchKey::hourKey(sets, place)),
                                         match.getString(MatchKey::minKey(sets, place)),
                                         match.getString(MatchKey::secKey(sets, place))}
                                 .join(SetText::durationSeparator);
    return {place, scoreA, scoreB, scoreB > scoreA ? Team::B : Team::A, duration};
}

void takeSets(MatchState &state, const Settings &match)
{
    const int sets = state.format.rules.sets;
    state.results.clear();
    for (const SetRow &row : setRowsOf(sets)) {
        if (!match.getString(MatchKey::setScoreKey(sets, row.place)).isEmpty())
            state.results.push_back(recordedSet(match, sets, row.place));
    }
    // The running score of the set in play is the screen's until its set is over.
    const int inPlay = runningScoreSet(sets, state.set).value_or(0);
    for (int place = 1; place < inPlay; ++place) {
        for (const Team team : {Team::A, Team::B})
            state.runningScores[static_cast<std::size_t>(place - 1)][indexOf(team)] =
                match.getString(MatchKey::runningScoreKey(place, team));
    }
}

} // namespace

MatchState withMatchKeys(MatchState state, const Settings &match)
{
    // Keys written beside the screen may name another Indoor format than the journal's set-up.
    const int sets = match.getInt(MatchKey::Set);
    state.format.points = match.getInt(MatchKey::noOfPoints);
    if (state.format.rules.sets != sets)
        state.format.rules = indoorRules(sets, state.format.points);
    state.set = match.getInt(MatchKey::CurrentSet);
    state.toss = match.getInt(MatchKey::toss);
    state.choice = match.getInt(MatchKey::choiceSelected);
    state.lineups = match.getInt(MatchKey::rotation);
    state.firstServe = match.getInt(MatchKey::Originalserve);
    state.rally.serve = match.getInt(MatchKey::serve);
    state.setBegun = match.getInt(MatchKey::changingSet) != 0;
    state.decidingSetChosen = match.getInt(MatchKey::donePointSelection) != 0;
    takeTeam(state, match, Team::A);
    takeTeam(state, match, Team::B);
    takeSets(state, match);
    return state;
}

MatchInPlay::MatchInPlay(const Journal &journal, const Settings &match)
    : journal_(journal), match_(match)
{
}

const MatchState &MatchInPlay::matchState() const
{
    const std::vector<JournalEntry> &events = journal_.events();
    if (journal_.activeMatch() != foldedMatch_ || events.size() < foldedEvents_) {
        foldedMatch_ = journal_.activeMatch();
        foldedEvents_ = 0;
        folded_ = {};
    }
    for (; foldedEvents_ < events.size(); ++foldedEvents_)
        folded_ = fold(std::move(folded_), events[foldedEvents_]);
    state_ = withMatchKeys(folded_, match_);
    return state_;
}

std::optional<RunningTimeout> MatchInPlay::runningTimeout() const
{
    return countdown_ ? countdown_() : std::nullopt;
}

void MatchInPlay::setCountdown(const void *owner, Countdown countdown)
{
    countdownOwner_ = owner;
    countdown_ = std::move(countdown);
}

void MatchInPlay::clearCountdown(const void *owner)
{
    if (owner != countdownOwner_)
        return;
    countdownOwner_ = nullptr;
    countdown_ = nullptr;
}
