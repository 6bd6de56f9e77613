#include "match/Officiating.h"

#include "match/ChangeOfEnds.h"
#include "match/MatchEvents.h"
#include "match/Sanctions.h"

#include <algorithm>

namespace {

TeamOfficiating &teamOf(OfficiatingRecord &record, const JournalEntry &event)
{
    return record.teams[event.body.value(EventFact::team).toInt() == teamNumber(Team::B) ? 1 : 0];
}

QString textOf(const JournalEntry &event, const QString &fact)
{
    return event.body.value(fact).toString();
}

void startSet(OfficiatingRecord &record, bool laterSet)
{
    for (TeamOfficiating &team : record.teams) {
        team.pairs.clear();
        team.substitutions = 0;
        team.outForSet.clear();
        team.libero.reset();
        team.ralliesSinceLiberoExchange.reset();
        team.outWhenSetBegan = team.outForMatch;
    }
    record.laterSet = laterSet;
    record.setServed = false;
    record.endsChangedForSet = false;
    record.endsChangedAtEight = false;
    record.endsChangedAtPoints = 0;
}

void foldSubstitution(TeamOfficiating &team, const JournalEntry &event)
{
    const QString out = textOf(event, EventFact::playerOut);
    const QString in = textOf(event, EventFact::playerIn);
    if (event.body.value(EventFact::exceptional).toBool()) {
        team.outForMatch.append(out);
        return;
    }
    ++team.substitutions;
    const auto open =
        std::find_if(team.pairs.begin(), team.pairs.end(), [&](const SubstitutionPair &pair) {
            return pair.substitute == out && !pair.starterBack;
        });
    if (open != team.pairs.end())
        open->starterBack = true;
    else
        team.pairs.push_back({out, in, false});
}

void foldLiberoExchange(TeamOfficiating &team, const JournalEntry &event)
{
    if (event.body.value(EventFact::entering).toBool())
        team.libero =
            LiberoOnCourt{textOf(event, EventFact::libero), textOf(event, EventFact::player)};
    else
        team.libero.reset();
    team.ralliesSinceLiberoExchange = 0;
}

void foldSanction(TeamOfficiating &team, const JournalEntry &event)
{
    const std::optional<SanctionKind> kind = sanctionKindNamed(textOf(event, EventFact::sanction));
    if (!kind)
        return;
    const QString player = textOf(event, EventFact::player);
    if (*kind == SanctionKind::Expulsion && !player.isEmpty())
        team.outForSet.append(player);
    if (*kind == SanctionKind::Disqualification && !player.isEmpty()) {
        team.outForMatch.append(player);
        team.disqualified.append(player);
    }
    if (isDelay(*kind))
        ++team.delays;
    else
        team.misconduct.push_back(
            {textOf(event, EventFact::member), player, textOf(event, EventFact::sanction)});
}

} // namespace

const SubstitutionPair *TeamOfficiating::pairWithStarter(const QString &player) const
{
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const SubstitutionPair &pair) {
        return pair.starter == player;
    });
    return found == pairs.end() ? nullptr : &*found;
}

const SubstitutionPair *TeamOfficiating::pairWithSubstitute(const QString &player) const
{
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const SubstitutionPair &pair) {
        return pair.substitute == player;
    });
    return found == pairs.end() ? nullptr : &*found;
}

bool TeamOfficiating::isBarred(const QString &player) const
{
    return outForSet.contains(player) || outForMatch.contains(player);
}

void foldOfficiating(OfficiatingRecord &record, const JournalEntry &event)
{
    if (event.kind == MatchEvent::setup) {
        record = {};
    } else if (event.kind == MatchEvent::liberoNamed) {
        teamOf(record, event).liberos.append(textOf(event, EventFact::libero));
    } else if (event.kind == MatchEvent::setStart) {
        startSet(record, true);
    } else if (event.kind == MatchEvent::nextSet) {
        startSet(record, false);
    } else if (event.kind == MatchEvent::point) {
        record.setServed = true;
        for (TeamOfficiating &team : record.teams) {
            if (team.ralliesSinceLiberoExchange)
                ++*team.ralliesSinceLiberoExchange;
        }
    } else if (event.kind == MatchEvent::substitution) {
        foldSubstitution(teamOf(record, event), event);
    } else if (event.kind == MatchEvent::liberoExchange) {
        foldLiberoExchange(teamOf(record, event), event);
    } else if (event.kind == MatchEvent::sanction) {
        foldSanction(teamOf(record, event), event);
    } else if (event.kind == MatchEvent::improperRequest) {
        ++teamOf(record, event).improperRequests;
    } else if (event.kind == MatchEvent::changeEnds) {
        const QString reason = textOf(event, EventFact::reason);
        if (reason == endsReasonName(EndsChange::AtPoints))
            record.endsChangedAtPoints = event.body.value(EventFact::scoreA).toInt() +
                                         event.body.value(EventFact::scoreB).toInt();
        else
            (reason == endsReasonName(EndsChange::DecidingSetAtEight) ? record.endsChangedAtEight
                                                                      : record.endsChangedForSet) =
                true;
    }
    if (event.body.contains(EventFact::serve)) {
        const int serve = event.body.value(EventFact::serve).toInt();
        for (const Team team : {Team::A, Team::B})
            record.teams[team == Team::A ? 0 : 1].serving = serve == teamNumber(team);
    }
}

OfficiatingRecord officiatingOf(const std::vector<JournalEntry> &events)
{
    OfficiatingRecord record;
    for (const JournalEntry &event : events)
        foldOfficiating(record, event);
    return record;
}

QString playerName(const QString &entry)
{
    const bool number = !entry.isEmpty() && std::all_of(entry.begin(), entry.end(),
                                                        [](QChar c) { return c.isDigit(); });
    if (number)
        return QStringLiteral("number ") + entry;
    return QChar(0x2068) + entry + QChar(0x2069);
}

QString asSentenceStart(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString playerSentence(const QString &pattern, const QString &player)
{
    return asSentenceStart(pattern.arg(playerName(player)));
}

QString playerSentence(const QString &pattern, const QString &player, const QString &other)
{
    return asSentenceStart(pattern.arg(playerName(player), playerName(other)));
}
