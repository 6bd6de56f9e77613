#include "live/LiveSnapshot.h"

#include "match/SetRules.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <QJsonArray>

namespace {

constexpr int schemaVersion = 1;

QJsonObject teamJson(const Settings &settings, Team team)
{
    return {{"name", settings.getString(MatchKey::teamNameKey(team))},
            {"score", settings.getInt(MatchKey::scoreKey(team))},
            {"setsWon", settings.getInt(MatchKey::setsWonKey(team))}};
}

// A recorded set's score is stored as "25 : 21".
QJsonObject setJson(const Settings &settings, int sets, int set)
{
    const QStringList points = settings.getString(MatchKey::setScoreKey(sets, set)).split(u':');
    const QString duration = QStringList{settings.getString(MatchKey::hourKey(sets, set)),
                                         settings.getString(MatchKey::minKey(sets, set)),
                                         settings.getString(MatchKey::secKey(sets, set))}
                                 .join(u':');
    return {{"set", set},
            {"team1", points.value(0).trimmed().toInt()},
            {"team2", points.value(1).trimmed().toInt()},
            {"duration", duration}};
}

QJsonArray recordedSets(const Settings &settings, int sets)
{
    QJsonArray rows;
    if (setsToWinMatch(sets) == 0)
        return rows;
    for (int set = 1; set <= sets; ++set) {
        if (!settings.getString(MatchKey::setScoreKey(sets, set)).isEmpty())
            rows.append(setJson(settings, sets, set));
    }
    return rows;
}

// The team that has won the match, 0 while it goes on.
int matchWinner(const Settings &settings, int sets)
{
    const int needed = setsToWinMatch(sets);
    if (needed == 0)
        return 0;
    if (settings.getInt(MatchKey::ownTeamA) >= needed)
        return teamNumber(Team::A);
    if (settings.getInt(MatchKey::ownTeamB) >= needed)
        return teamNumber(Team::B);
    return 0;
}

} // namespace

QJsonObject liveSnapshot(const Settings &settings, std::optional<RunningTimeout> timeout)
{
    const int sets = settings.getInt(MatchKey::Set);
    const int winner = matchWinner(settings, sets);
    QJsonValue timeoutJson(QJsonValue::Null);
    if (timeout)
        timeoutJson = QJsonObject{{"team", timeout->team}, {"secondsLeft", timeout->secondsLeft}};
    return {
        {"version", schemaVersion},
        {"format", QJsonObject{{"sets", sets}, {"points", settings.getInt(MatchKey::noOfPoints)}}},
        {"set", settings.getInt(MatchKey::CurrentSet)},
        {"serve", settings.getInt(MatchKey::serve)},
        {"teams", QJsonArray{teamJson(settings, Team::A), teamJson(settings, Team::B)}},
        {"sets", recordedSets(settings, sets)},
        {"timeout", timeoutJson},
        {"finished", winner != 0},
        {"winner", winner}};
}
