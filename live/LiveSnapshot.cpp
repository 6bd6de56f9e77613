#include "live/LiveSnapshot.h"

#include "match/MatchProjection.h"
#include "state/MatchInPlay.h"

#include <QJsonArray>

namespace {

constexpr int schemaVersion = 1;

// A side of fewer than six is shown by its players, in the order of their serve: the first serves
// while the team has the serve. None while no line-up was entered.
std::optional<QJsonArray> courtPlayers(const MatchState &match, Team team)
{
    const int players = match.format.rules.players;
    if (players >= courtSlots)
        return std::nullopt;
    const Lineup &lineup = match.rally.lineups[teamIndex(team)];
    QJsonArray entries;
    bool entered = false;
    for (int slot = 0; slot < players; ++slot) {
        entries.append(lineup[static_cast<std::size_t>(slot)]);
        entered = entered || !lineup[static_cast<std::size_t>(slot)].isEmpty();
    }
    if (!entered)
        return std::nullopt;
    return entries;
}

QJsonObject teamJson(const MatchState &match, Team team)
{
    QJsonObject json{{"name", match.team(team).name},
                     {"score", match.rally.scores[teamIndex(team)]},
                     {"setsWon", match.team(team).setsWon}};
    if (const std::optional<QJsonArray> players = courtPlayers(match, team))
        json.insert("players", *players);
    return json;
}

// The rules' name and the court's shape, for every match but the Indoor one, whose snapshot stays
// as the pages have always read it.
void insertRules(QJsonObject &snapshot, const Rules &rules)
{
    if (rules.preset == RulesPreset::Indoor)
        return;
    snapshot.insert("rules", QJsonObject{{"name", presetName(rules.preset)},
                                         {"players", rules.players},
                                         {"fixedServeOrder", !rules.rotates}});
}

QJsonObject setJson(const SetResult &result)
{
    return {{"set", result.set},
            {"team1", result.scoreA},
            {"team2", result.scoreB},
            {"duration",
             QString(result.duration).replace(SetText::durationSeparator, QStringLiteral(":"))}};
}

QJsonArray recordedSets(const MatchState &match)
{
    QJsonArray rows;
    for (const SetResult &result : match.results)
        rows.append(setJson(result));
    return rows;
}

} // namespace

QJsonObject liveSnapshot(const MatchState &match, std::optional<RunningTimeout> timeout)
{
    const std::optional<Team> winner = match.matchWinner();
    QJsonValue timeoutJson(QJsonValue::Null);
    if (timeout)
        timeoutJson = QJsonObject{{"team", timeout->team}, {"secondsLeft", timeout->secondsLeft}};
    QJsonObject snapshot{
        {"version", schemaVersion},
        {"format", QJsonObject{{"sets", match.format.rules.sets}, {"points", match.format.points}}},
        {"set", match.set},
        {"serve", match.rally.serve},
        {"teams", QJsonArray{teamJson(match, Team::A), teamJson(match, Team::B)}},
        {"sets", recordedSets(match)},
        {"timeout", timeoutJson},
        {"finished", winner.has_value()},
        {"winner", winner ? teamNumber(*winner) : 0}};
    insertRules(snapshot, match.format.rules);
    return snapshot;
}

QJsonObject liveSnapshot(const Settings &settings, std::optional<RunningTimeout> timeout)
{
    return liveSnapshot(withMatchKeys({}, settings), timeout);
}
