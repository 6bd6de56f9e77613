#include "state/MatchKeys.h"

namespace MatchKey {

namespace {

QChar letter(Team team)
{
    return team == Team::A ? u'A' : u'B';
}

TextKey perSet(const QString &stem, int sets, int set)
{
    Q_ASSERT(sets == 1 || sets == 3 || sets == 5);
    Q_ASSERT(set >= 1 && set <= sets);
    return TextKey(stem + QString::number(sets) + QString::number(set));
}

} // namespace

TextKey setScoreKey(int sets, int set)
{
    return perSet(QStringLiteral("Set"), sets, set);
}

TextKey hourKey(int sets, int set)
{
    return perSet(QStringLiteral("hour"), sets, set);
}

TextKey minKey(int sets, int set)
{
    return perSet(QStringLiteral("min"), sets, set);
}

TextKey secKey(int sets, int set)
{
    return perSet(QStringLiteral("sec"), sets, set);
}

TextKey runningScoreKey(int set, Team team)
{
    Q_ASSERT(set >= 1 && set <= 5);
    return TextKey(QStringLiteral("finalSet%1%2DisplayScore").arg(set).arg(letter(team)));
}

TextKey currentLineupKey(Team team, int slot)
{
    Q_ASSERT(slot >= 1 && slot <= 7);
    return TextKey(QStringLiteral("Team%1Name%2").arg(letter(team)).arg(slot));
}

TextKey startingLineupKey(Team team, int slot)
{
    Q_ASSERT(slot >= 1 && slot <= 6);
    return TextKey(QStringLiteral("rotationInitial%1%2").arg(letter(team)).arg(slot));
}

IntKey timeoutKey(Team team, int timeout)
{
    Q_ASSERT(timeout == 1 || timeout == 2);
    return IntKey(QStringLiteral("timeOutTeam%1%2").arg(static_cast<int>(team)).arg(timeout));
}

const IntKey &scoreKey(Team team)
{
    return team == Team::A ? TeamAScore : TeamBScore;
}

const IntKey &serveRunKey(Team team)
{
    return team == Team::A ? trackServeA : trackServeB;
}

const IntKey &setsWonKey(Team team)
{
    return team == Team::A ? ownTeamA : ownTeamB;
}

const TextKey &teamNameKey(Team team)
{
    return team == Team::A ? Team1Name : Team2Name;
}

} // namespace MatchKey
