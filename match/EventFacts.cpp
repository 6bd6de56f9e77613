#include "match/EventFacts.h"

#include "match/MatchEvents.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

QVariantMap eventFacts(const Settings &match, double clock, const QDateTime &now, QVariantMap facts)
{
    facts.insert(EventFact::set, match.getInt(MatchKey::CurrentSet));
    facts.insert(EventFact::scoreA, match.getInt(MatchKey::TeamAScore));
    facts.insert(EventFact::scoreB, match.getInt(MatchKey::TeamBScore));
    facts.insert(EventFact::serve, match.getInt(MatchKey::serve));
    facts.insert(EventFact::clock, clock);
    facts.insert(EventFact::time, now.toString(Qt::ISODateWithMs));
    return facts;
}

QVariantMap lineupFacts(const Settings &match, TextKey (*key)(Team team, int slot))
{
    QVariantMap facts;
    for (const Team team : {Team::A, Team::B}) {
        QVariantList players;
        for (int slot = 1; slot <= 6; ++slot)
            players.append(match.getString(key(team, slot)));
        facts.insert(team == Team::A ? QStringLiteral("lineupA") : QStringLiteral("lineupB"),
                     players);
    }
    return facts;
}
