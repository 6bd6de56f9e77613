#include "state/MatchKeys.h"

namespace MatchKey {

namespace {

QChar letter(Team team)
{
    return team == Team::A ? u'A' : u'B';
}

QString perSet(const QString &stem, int sets, int set)
{
    Q_ASSERT(sets == 1 || sets == 3 || sets == 5);
    Q_ASSERT(set >= 1 && set <= sets);
    return stem + QString::number(sets) + QString::number(set);
}

} // namespace

QString setScoreKey(int sets, int set)
{
    return perSet(QStringLiteral("Set"), sets, set);
}

QString hourKey(int sets, int set)
{
    return perSet(QStringLiteral("hour"), sets, set);
}

QString minKey(int sets, int set)
{
    return perSet(QStringLiteral("min"), sets, set);
}

QString secKey(int sets, int set)
{
    return perSet(QStringLiteral("sec"), sets, set);
}

QString runningScoreKey(int set, Team team)
{
    Q_ASSERT(set >= 1 && set <= 5);
    return QStringLiteral("finalSet%1%2DisplayScore").arg(set).arg(letter(team));
}

QString currentLineupKey(Team team, int slot)
{
    Q_ASSERT(slot >= 1 && slot <= 7);
    return QStringLiteral("Team%1Name%2").arg(letter(team)).arg(slot);
}

QString startingLineupKey(Team team, int slot)
{
    Q_ASSERT(slot >= 1 && slot <= 6);
    return QStringLiteral("rotationInitial%1%2").arg(letter(team)).arg(slot);
}

QString timeoutKey(Team team, int timeout)
{
    Q_ASSERT(timeout == 1 || timeout == 2);
    return QStringLiteral("timeOutTeam%1%2").arg(static_cast<int>(team)).arg(timeout);
}

const QString &scoreKey(Team team)
{
    return team == Team::A ? TeamAScore : TeamBScore;
}

const QString &serveRunKey(Team team)
{
    return team == Team::A ? trackServeA : trackServeB;
}

const QString &setsWonKey(Team team)
{
    return team == Team::A ? ownTeamA : ownTeamB;
}

const QString &teamNameKey(Team team)
{
    return team == Team::A ? Team1Name : Team2Name;
}

} // namespace MatchKey
