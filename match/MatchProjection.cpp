/*
 * Translates a match's state into a flat map of integer and text keys and back, and writes those
 * keys to the settings store. The whole map is built from the state in one place, and two of the
 * writers start from it: one stores only what an event changed or the store lacks, the other
 * clears the store first. The set change is written straight from the state instead, because there
 * the order of the writes matters. Reading back lays the stored values over a given state, the
 * format first, since the number of sets decides which keys hold the results.
 */
#include "match/MatchProjection.h"

#include "match/SetRows.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <cmath>

namespace {

// The key's type fixes the value's type in the map, which writeKey later relies on to choose
// between a number and a text.
void insert(QVariantMap &keys, const IntKey &key, int value)
{
    keys.insert(key, value);
}

void insert(QVariantMap &keys, const TextKey &key, const QString &value)
{
    keys.insert(key, value);
}

void insertTeam(QVariantMap &keys, const MatchState &state, Team team)
{
    const std::size_t index = teamIndex(team);
    const MatchState::TeamSide &side = state.team(team);
    insert(keys, MatchKey::teamNameKey(team), side.name);
    insert(keys, MatchKey::scoreKey(team), state.rally.scores[index]);
    insert(keys, MatchKey::serveRunKey(team), state.rally.runs[index]);
    insert(keys, MatchKey::setsWonKey(team), side.setsWon);
    for (int timeout = 1; timeout <= 2; ++timeout)
        insert(keys, MatchKey::timeoutKey(team, timeout),
               side.timeouts[static_cast<std::size_t>(timeout - 1)] ? 1 : 0);
    // The current line-up has a seventh key, the starting one only six; takeTeam fills its seventh
    // place again from the first.
    for (int slot = 1; slot <= 7; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        insert(keys, MatchKey::currentLineupKey(team, slot), state.rally.lineups[index][at]);
        if (slot <= 6)
            insert(keys, MatchKey::startingLineupKey(team, slot), side.starting[at]);
    }
}

// The sets recorded: score and duration by the set's place. A running score is stored once its
// set is over, when the next one begins.
void insertSets(QVariantMap &keys, const MatchState &state)
{
    const int sets = state.format.rules.sets;
    // Every row is blanked before the results are filled in. When an undo withdraws a set, its
    // keys thus turn empty in the map and writeMatchKeys sees a change; otherwise the old score
    // would stay in the store.
    for (const SetRow &row : setRowsOf(sets)) {
        for (const TextKey &key :
             {MatchKey::setScoreKey(sets, row.place), MatchKey::hourKey(sets, row.place),
              MatchKey::minKey(sets, row.place), MatchKey::secKey(sets, row.place)})
            insert(keys, key, QString());
    }
    for (const SetResult &result : state.results) {
        const std::optional<SetRow> row = setRowFor(sets, result.set);
        if (!row)
            continue;
        insert(keys, MatchKey::setScoreKey(sets, row->place),
               QString::number(result.scoreA) + SetText::scoreSeparator +
                   QString::number(result.scoreB));
        // "00 : 24 : 10" gives "00", "24" and "10". A duration with fewer parts leaves the
        // remaining keys empty.
        const QStringList parts = result.duration.split(SetText::durationSeparator);
        insert(keys, MatchKey::hourKey(sets, row->place), parts.value(0));
        insert(keys, MatchKey::minKey(sets, row->place), parts.value(1));
        insert(keys, MatchKey::secKey(sets, row->place), parts.value(2));
    }
    // With set place 3 in play, the texts of places 1 and 2 are given and 3 to 5 are blank. When
    // there is no running score the 0 blanks all five.
    const int inPlay = runningScoreSet(sets, state.set).value_or(0);
    for (int place = 1; place <= 5; ++place) {
        for (const Team team : {Team::A, Team::B}) {
            const QString &text =
                state.runningScores[static_cast<std::size_t>(place - 1)][teamIndex(team)];
            insert(keys, MatchKey::runningScoreKey(place, team), place < inPlay ? text : QString());
        }
    }
}

// Reads back what insertTeam puts in the map; a key added to one belongs in the other too.
void takeTeam(MatchState &state, const Settings &match, Team team)
{
    const std::size_t index = teamIndex(team);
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
    // Splitting at the bare colon leaves spaces, as in "25 " and " 21", so each half is trimmed
    // before it is read. A missing or unreadable half counts as 0.
    const QStringList points = match.getString(MatchKey::setScoreKey(sets, place)).split(u':');
    const int scoreA = points.value(0).trimmed().toInt();
    const int scoreB = points.value(1).trimmed().toInt();
    // The winner has no key of its own and is derived from the score; equal scores give team A.
    return {place, scoreA, scoreB, scoreB > scoreA ? Team::B : Team::A,
            storedDuration(match, sets, place)};
}

void takeSets(MatchState &state, const Settings &match)
{
    const int sets = state.format.rules.sets;
    // The store's sets replace those the state held, so a result must not be left over from the
    // fold.
    state.results.clear();
    for (const SetRow &row : setRowsOf(sets)) {
        // An empty score marks a set not recorded, which is how insertSets leaves the rows without
        // a result.
        if (!match.getString(MatchKey::setScoreKey(sets, row.place)).isEmpty())
            state.results.push_back(recordedSet(match, sets, row.place));
    }
    // The running score of the set in play is the screen's until its set is over.
    const int inPlay = runningScoreSet(sets, state.set).value_or(0);
    // Places from the one in play onward keep the text the state already had, because the store
    // holds only blanks for them.
    for (int place = 1; place < inPlay; ++place) {
        for (const Team team : {Team::A, Team::B})
            state.runningScores[static_cast<std::size_t>(place - 1)][teamIndex(team)] =
                match.getString(MatchKey::runningScoreKey(place, team));
    }
}

// A key as the projection holds it: a number, or a text.
void writeKey(Settings &store, const QString &key, const QVariant &value)
{
    if (value.typeId() == QMetaType::Int)
        store.setInt(key, value.toInt());
    else
        store.setString(key, value.toString());
}

// The keys the store lacks; one whose value is its default only with `defaults`.
void writeKeys(Settings &store, const QVariantMap &keys, bool defaults)
{
    // A key already in the store is passed over whatever its value, so this fills gaps and never
    // updates.
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (store.find(it.key()))
            continue;
        // The default is 0 for a number and the empty text for the rest.
        const bool isDefault = it.value().typeId() == QMetaType::Int
                                   ? it.value().toInt() == 0
                                   : it.value().toString().isEmpty();
        if (defaults || !isDefault)
            writeKey(store, it.key(), it.value());
    }
}

} // namespace

QStringList clockParts(double seconds)
{
    // The fraction is dropped, not rounded: 3725.9 seconds become 3725, which gives "01", "02" and
    // "05". Hours are not wrapped, and two digits is only the least width, so 100 hours show
    // three.
    const auto whole = static_cast<qint64>(std::trunc(seconds));
    QStringList parts;
    for (const qint64 part : {whole / 3600, whole / 60 % 60, whole % 60})
        parts.append(QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0')));
    return parts;
}

// The separators are joined in even when the parts are empty, so an empty result is no test for a
// set not recorded; takeSets looks at the score instead.
QString storedDuration(const Settings &match, int sets, int place)
{
    return QStringList{match.getString(MatchKey::hourKey(sets, place)),
                       match.getString(MatchKey::minKey(sets, place)),
                       match.getString(MatchKey::secKey(sets, place))}
        .join(SetText::durationSeparator);
}

QVariantMap matchKeysOf(const MatchState &state)
{
    // The map sorts by key, so the order of these inserts has no effect on the order in which the
    // keys are later written.
    QVariantMap keys;
    insert(keys, MatchKey::Set, state.format.rules.sets);
    insert(keys, MatchKey::noOfPoints, state.format.points);
    insert(keys, MatchKey::CurrentSet, state.set);
    insert(keys, MatchKey::toss, state.toss);
    insert(keys, MatchKey::choiceSelected, state.choice);
    insert(keys, MatchKey::Originalserve, state.firstServe);
    insert(keys, MatchKey::rotation, state.lineups);
    insert(keys, MatchKey::serve, state.rally.serve);
    insert(keys, MatchKey::changingSet, state.setBegun ? 1 : 0);
    insert(keys, MatchKey::donePointSelection, state.decidingSetChosen ? 1 : 0);
    insertTeam(keys, state, Team::A);
    insertTeam(keys, state, Team::B);
    insertSets(keys, state);
    return keys;
}

MatchState withMatchKeys(MatchState state, const Settings &match)
{
    // Keys written beside the screen may name another Indoor format than the journal's set-up.
    const int sets = match.getInt(MatchKey::Set);
    // The points are read before the rules because indoorRules needs them. If the number of sets
    // agrees, the state keeps its own rules, which may hold more than sets and points can tell.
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
    // Must come after the format and the current set are taken: the first decides which rows are
    // read, the second how many running scores.
    takeSets(state, match);
    return state;
}

void writeMatchKeys(Settings &store, const QVariantMap &before, const MatchState &state)
{
    const QVariantMap keys = matchKeysOf(state);
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // The comparison is with `before`, not with the store, so a key something else wrote there
        // is left alone unless the event changed it. A key absent from `before` compares as an
        // invalid value and is written.
        if (!store.find(it.key()) || before.value(it.key()) != it.value())
            writeKey(store, it.key(), it.value());
    }
}

void writeSetChangeKeys(Settings &store, const MatchState &state)
{
    for (int place = 1; place <= 5; ++place) {
        for (const Team team : {Team::A, Team::B})
            store.setString(
                MatchKey::runningScoreKey(place, team),
                state.runningScores[static_cast<std::size_t>(place - 1)][teamIndex(team)]);
    }
    for (const Team team : {Team::A, Team::B}) {
        for (int timeout = 1; timeout <= 2; ++timeout)
            store.setInt(MatchKey::timeoutKey(team, timeout),
                         state.team(team).timeouts[static_cast<std::size_t>(timeout - 1)] ? 1 : 0);
    }
    for (const Team team : {Team::A, Team::B})
        store.setInt(MatchKey::scoreKey(team), state.rally.scores[teamIndex(team)]);
    // Whoever sees the new set number finds the timeouts and scores of the new set already stored,
    // but the line-ups may still be the old ones until the flag below is written.
    store.setInt(MatchKey::CurrentSet, state.set);
    for (const Team team : {Team::A, Team::B}) {
        for (int slot = 1; slot <= 7; ++slot)
            store.setString(
                MatchKey::currentLineupKey(team, slot),
                state.rally.lineups[teamIndex(team)][static_cast<std::size_t>(slot - 1)]);
    }
    store.setInt(MatchKey::changingSet, state.setBegun ? 1 : 0);
}

void replaceMatchKeys(Settings &store, const MatchState &state, bool everyKey)
{
    // Clearing has to come first, since writeKeys skips keys that are present and old values would
    // otherwise survive. Without `everyKey`, zeros and empty texts are then left out.
    store.deleteAll();
    writeKeys(store, matchKeysOf(state), everyKey);
}
