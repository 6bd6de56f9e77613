#include "live/LiveSnapshot.h"

#include "match/MatchProjection.h"
#include "state/MatchInPlay.h"

#include <QJsonArray>

namespace {

constexpr int schemaVersion = 1;

QJsonObject teamJson(const MatchState &match, Team team)
{
    return {{"name", match.team(team).name},
            {"score", match.rally.scores[static_cast<std::size_t>(teamNumber(team) - 1)]},
            {"setsWon", match.team(team).setsWon}};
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
    return {
        {"version", schemaVersion},
        {"format", QJsonObject{{"sets", match.format.rules.sets}, {"points", match.format.points}}},
        {"set", match.set},
        {"serve", match.rally.serve},
        {"teams", QJsonArray{teamJson(match, Team::A), teamJson(match, Team::B)}},
        {"sets", recordedSets(match)},
        {"timeout", timeoutJson},
        {"finished", winner.has_value()},
        {"winner", winner ? teamNumber(*winner) : 0}};
}

QJsonObject liveSnapshot(const Settings &settings, std::optional<RunningTimeout> timeout)
{
    return liveSnapshot(withMatchKeys({}, settings), timeout);
}
