#include "match/EventFacts.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

EventStamp eventStamp(const Settings &match, double clock, const QDateTime &now)
{
    return {match.getInt(MatchKey::CurrentSet),
            match.getInt(MatchKey::TeamAScore),
            match.getInt(MatchKey::TeamBScore),
            match.getInt(MatchKey::serve),
            clock,
            now.toString(Qt::ISODateWithMs)};
}

QStringList lineupFacts(const Settings &match, Team team, TextKey (*key)(Team team, int slot))
{
    QStringList players;
    for (int slot = 1; slot <= 6; ++slot)
        players.append(match.getString(key(team, slot)));
    return players;
}
