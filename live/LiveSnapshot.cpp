#include "live/LiveSnapshot.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <QJsonArray>

namespace {

constexpr int schemaVersion = 1;

bool isMatchLength(int sets)
{
    return sets == 1 || sets == 3 || sets == 5;
}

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
    if (!isMatchLength(sets))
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
    if (!isMatchLength(sets))
        return 0;
    const int needed = sets / 2 + 1;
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
