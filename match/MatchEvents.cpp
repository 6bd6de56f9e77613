#include "match/MatchEvents.h"

#include <QHash>

namespace MatchEvent {
namespace {

const QString team1Fact = QStringLiteral("team1");
const QString team2Fact = QStringLiteral("team2");
const QString setsFact = QStringLiteral("sets");
const QString pointsFact = QStringLiteral("points");
const QString rulesFact = QStringLiteral("rules");
const QString lineupAFact = QStringLiteral("lineupA");
const QString lineupBFact = QStringLiteral("lineupB");
const QString tossFact = QStringLiteral("toss");
const QString choiceFact = QStringLiteral("choice");
const QString lineupsFact = QStringLiteral("lineups");
const QString timeoutFact = QStringLiteral("timeout");
const QString durationFact = QStringLiteral("duration");

Team teamIn(const QVariantMap &body)
{
    return body.value(EventFact::team).toInt() == teamNumber(Team::B) ? Team::B : Team::A;
}

QVariantMap teamFacts(Team team, QVariantMap facts = {})
{
    facts.insert(EventFact::team, teamNumber(team));
    return facts;
}

QVariantMap lineupFacts(const QStringList &lineupA, const QStringList &lineupB)
{
    return {{lineupAFact, lineupA}, {lineupBFact, lineupB}};
}

// Each kind's name, its facts and its reading, one overload per kind.
QString nameOf(const Setup &)
{
    return setup;
}
QString nameOf(const SetStart &)
{
    return setStart;
}
QString nameOf(const Point &)
{
    return point;
}
QString nameOf(const TakeBack &)
{
    return takeBack;
}
QString nameOf(const Timeout &)
{
    return timeout;
}
QString nameOf(const Correction &)
{
    return correction;
}
QString nameOf(const SetEnd &)
{
    return setEnd;
}
QString nameOf(const Undo &)
{
    return undo;
}
QString nameOf(const NextSet &)
{
    return nextSet;
}
QString nameOf(const DecidingSet &)
{
    return decidingSet;
}
QString nameOf(const ServePick &)
{
    return servePick;
}
QString nameOf(const MatchEnd &)
{
    return matchEnd;
}
QString nameOf(const Resume &)
{
    return resume;
}
QString nameOf(const Abandon &)
{
    return abandon;
}
QString nameOf(const Substitution &)
{
    return substitution;
}
QString nameOf(const LiberoNamed &)
{
    return liberoNamed;
}
QString nameOf(const LiberoExchange &)
{
    return liberoExchange;
}
QString nameOf(const Sanction &)
{
    return sanction;
}
QString nameOf(const ImproperRequest &)
{
    return improperRequest;
}
QString nameOf(const ChangeEnds &)
{
    return changeEnds;
}
QString nameOf(const TechnicalTimeout &)
{
    return technicalTimeout;
}
QString nameOf(const Detail &)
{
    return detail;
}
QString nameOf(const Signature &)
{
    return signature;
}

template <typename Plain> QVariantMap factsOfKind(const Plain &)
{
    return {};
}

QVariantMap factsOfKind(const Setup &event)
{
    QVariantMap facts = lineupFacts(event.lineupA, event.lineupB);
    facts.insert({{team1Fact, event.team1},
                  {team2Fact, event.team2},
                  {setsFact, event.sets},
                  {pointsFact, event.points},
                  {tossFact, event.toss},
                  {choiceFact, event.choice},
                  {lineupsFact, event.lineups}});
    facts.insert(event.rosters);
    if (event.rules)
        facts.insert(rulesFact, rulesFacts(*event.rules));
    return facts;
}

QVariantMap factsOfKind(const Point &event)
{
    return teamFacts(event.team, {{EventFact::runsBefore,
                                   QVariantList{event.runsBefore[0], event.runsBefore[1]}}});
}

QVariantMap factsOfKind(const TakeBack &event)
{
    return teamFacts(event.team, {{EventFact::removed, event.removed}});
}

QVariantMap factsOfKind(const Timeout &event)
{
    return teamFacts(event.team, {{timeoutFact, event.number}});
}

QVariantMap factsOfKind(const Correction &event)
{
    return lineupFacts(event.lineupA, event.lineupB);
}

QVariantMap factsOfKind(const SetEnd &event)
{
    return teamFacts(event.team, {{durationFact, event.duration}});
}

QVariantMap factsOfKind(const Undo &event)
{
    return teamFacts(event.team);
}

QVariantMap factsOfKind(const Substitution &event)
{
    return teamFacts(event.team, {{EventFact::playerOut, event.out},
                                  {EventFact::playerIn, event.in},
                                  {EventFact::exceptional, event.exceptional}});
}

QVariantMap factsOfKind(const LiberoNamed &event)
{
    return teamFacts(event.team, {{EventFact::libero, event.libero}});
}

QVariantMap factsOfKind(const LiberoExchange &event)
{
    return teamFacts(event.team, {{EventFact::libero, event.libero},
                                  {EventFact::player, event.player},
                                  {EventFact::entering, event.entering},
                                  {EventFact::forced, event.forced}});
}

QVariantMap factsOfKind(const Sanction &event)
{
    QVariantMap facts = teamFacts(event.team, {{EventFact::sanction, sanctionKindName(event.kind)},
                                               {EventFact::member, teamMemberName(event.member)},
                                               {EventFact::player, event.player}});
    if (event.after)
        facts.insert(EventFact::after, sanctionKindName(*event.after));
    return facts;
}

QVariantMap factsOfKind(const ImproperRequest &event)
{
    return teamFacts(event.team,
                     {{EventFact::request, event.request}, {EventFact::refusal, event.refusal}});
}

QVariantMap factsOfKind(const Detail &event)
{
    return {{EventFact::detailField, event.field}, {EventFact::detailText, event.text}};
}

QVariantMap factsOfKind(const Signature &event)
{
    return {{EventFact::role, event.role},
            {EventFact::strokes, event.strokes},
            {EventFact::underProtest, event.underProtest},
            {EventFact::sealed, event.sealed}};
}

QVariantMap factsOfKind(const ChangeEnds &event)
{
    return {{EventFact::reason, event.reason}};
}

QString text(const QVariantMap &body, const QString &fact)
{
    return body.value(fact).toString();
}

template <typename Plain> std::optional<Any> read(const QVariantMap &)
{
    return Plain{};
}

QVariantMap rostersIn(const QVariantMap &body)
{
    QVariantMap rosters;
    for (const QString &side : {QStringLiteral("roster1"), QStringLiteral("roster2")}) {
        if (body.contains(side))
            rosters.insert(side, body.value(side));
    }
    return rosters;
}

template <> std::optional<Any> read<Setup>(const QVariantMap &body)
{
    return Setup{text(body, team1Fact), text(body, team2Fact), body.value(setsFact).toInt(),
                 body.value(pointsFact).toInt(), body.value(lineupAFact).toStringList(),
                 body.value(lineupBFact).toStringList(), body.value(tossFact).toInt(),
                 body.value(choiceFact).toInt(), body.value(lineupsFact).toInt(), rostersIn(body),
                 // Rules that do not read leave the match Indoor's, as a journal without any.
                 body.contains(rulesFact) ? rulesFromFacts(body.value(rulesFact).toMap())
                                          : std::nullopt};
}

template <> std::optional<Any> read<Point>(const QVariantMap &body)
{
    const QVariantList runs = body.value(EventFact::runsBefore).toList();
    return Point{teamIn(body), {runs.value(0).toInt(), runs.value(1).toInt()}};
}

template <> std::optional<Any> read<TakeBack>(const QVariantMap &body)
{
    return TakeBack{teamIn(body), body.value(EventFact::removed).toBool()};
}

template <> std::optional<Any> read<Timeout>(const QVariantMap &body)
{
    return Timeout{teamIn(body), body.value(timeoutFact).toInt()};
}

template <> std::optional<Any> read<Correction>(const QVariantMap &body)
{
    return Correction{body.value(lineupAFact).toStringList(),
                      body.value(lineupBFact).toStringList()};
}

template <> std::optional<Any> read<SetEnd>(const QVariantMap &body)
{
    return SetEnd{teamIn(body), text(body, durationFact)};
}

template <> std::optional<Any> read<Undo>(const QVariantMap &body)
{
    return Undo{teamIn(body)};
}

template <> std::optional<Any> read<Substitution>(const QVariantMap &body)
{
    return Substitution{teamIn(body), text(body, EventFact::playerOut),
                        text(body, EventFact::playerIn),
                        body.value(EventFact::exceptional).toBool()};
}

template <> std::optional<Any> read<LiberoNamed>(const QVariantMap &body)
{
    return LiberoNamed{teamIn(body), text(body, EventFact::libero)};
}

template <> std::optional<Any> read<LiberoExchange>(const QVariantMap &body)
{
    return LiberoExchange{teamIn(body), text(body, EventFact::libero),
                          text(body, EventFact::player), body.value(EventFact::entering).toBool(),
                          body.value(EventFact::forced).toBool()};
}

template <> std::optional<Any> read<Sanction>(const QVariantMap &body)
{
    const std::optional<SanctionKind> kind = sanctionKindNamed(text(body, EventFact::sanction));
    if (!kind)
        return std::nullopt;
    const QString member = text(body, EventFact::member);
    for (const TeamMember who : {TeamMember::Player, TeamMember::Coach, TeamMember::Team}) {
        if (member == teamMemberName(who))
            return Sanction{teamIn(body), *kind, who, text(body, EventFact::player),
                            sanctionKindNamed(text(body, EventFact::after))};
    }
    return std::nullopt;
}

template <> std::optional<Any> read<ImproperRequest>(const QVariantMap &body)
{
    return ImproperRequest{teamIn(body), text(body, EventFact::request),
                           text(body, EventFact::refusal)};
}

template <> std::optional<Any> read<Detail>(const QVariantMap &body)
{
    if (!body.contains(EventFact::detailField))
        return std::nullopt;
    return Detail{text(body, EventFact::detailField), text(body, EventFact::detailText)};
}

template <> std::optional<Any> read<Signature>(const QVariantMap &body)
{
    if (!body.contains(EventFact::role))
        return std::nullopt;
    return Signature{text(body, EventFact::role), body.value(EventFact::strokes).toList(),
                     body.value(EventFact::underProtest).toBool(), text(body, EventFact::sealed)};
}

template <> std::optional<Any> read<ChangeEnds>(const QVariantMap &body)
{
    return ChangeEnds{text(body, EventFact::reason)};
}

using Reader = std::optional<Any> (*)(const QVariantMap &);

template <typename... Kinds> QHash<QString, Reader> readersOf(std::variant<Kinds...> *)
{
    return {{nameOf(Kinds{}), &read<Kinds>}...};
}

} // namespace

QString kindOf(const Any &event)
{
    return std::visit([](const auto &kind) { return nameOf(kind); }, event);
}

QVariantMap factsOf(const Any &event)
{
    return std::visit([](const auto &kind) { return factsOfKind(kind); }, event);
}

std::optional<Any> eventOf(const QString &kind, const QVariantMap &body)
{
    static const QHash<QString, Reader> readers = readersOf(static_cast<Any *>(nullptr));
    const Reader reader = readers.value(kind);
    return reader ? reader(body) : std::nullopt;
}

} // namespace MatchEvent

EventStamp stampOf(const QVariantMap &body)
{
    return {body.value(EventFact::set).toInt(),      body.value(EventFact::scoreA).toInt(),
            body.value(EventFact::scoreB).toInt(),   body.value(EventFact::serve).toInt(),
            body.value(EventFact::clock).toDouble(), body.value(EventFact::time).toString()};
}

QVariantMap bodyOf(const EventStamp &stamp, const MatchEvent::Any &event)
{
    QVariantMap body = MatchEvent::factsOf(event);
    body.insert({{EventFact::set, stamp.set},
                 {EventFact::scoreA, stamp.scoreA},
                 {EventFact::scoreB, stamp.scoreB},
                 {EventFact::serve, stamp.serve},
                 {EventFact::clock, stamp.clock},
                 {EventFact::time, stamp.time}});
    return body;
}

Rules rulesOf(const MatchEvent::Setup &setup)
{
    return setup.rules.value_or(indoorRules(setup.sets, setup.points));
}
