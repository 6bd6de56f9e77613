#include "scoresheet/SheetDecision.h"

#include "match/ChangeOfEnds.h"
#include "match/ImproperRequests.h"
#include "match/MatchEvents.h"
#include "match/Sanctions.h"
#include "match/ShownSentence.h"

#include <QCoreApplication>

namespace {

const QStringList decisionKinds{MatchEvent::substitution,   MatchEvent::liberoNamed,
                                MatchEvent::liberoExchange, MatchEvent::sanction,
                                MatchEvent::changeEnds,     MatchEvent::technicalTimeout,
                                MatchEvent::improperRequest};

const QStringList ownFacts{EventFact::playerOut, EventFact::playerIn, EventFact::exceptional,
                           EventFact::libero,    EventFact::player,   EventFact::entering,
                           EventFact::forced,    EventFact::sanction, EventFact::member,
                           EventFact::reason,    EventFact::request,  EventFact::refusal,
                           EventFact::after};

QString fact(const SheetDecision &decision, const QString &name)
{
    return decision.facts.value(name).toString();
}

bool flag(const SheetDecision &decision, const QString &name)
{
    return decision.facts.value(name).toBool();
}

QString sanctionText(const SheetDecision &decision)
{
    const std::optional<SanctionKind> kind = sanctionKindNamed(fact(decision, EventFact::sanction));
    const QString member = fact(decision, EventFact::member);
    const QString who = member == teamMemberName(TeamMember::Player)
                            ? fact(decision, EventFact::player)
                            : shownSentence(member);
    QString text = QCoreApplication::translate("Scoresheet", "%1: %2")
                       .arg(kind ? shownSentence(sanctionKindShown(*kind))
                                 : QCoreApplication::translate("Scoresheet", "Sanction"),
                            who);
    // Where the member stood on the sanctions scale, for a repeated misconduct.
    if (const std::optional<SanctionKind> before =
            sanctionKindNamed(fact(decision, EventFact::after)))
        text += QCoreApplication::translate("Scoresheet", ", after %1")
                    .arg(shownSentence(sanctionKindShown(*before).toLower()));
    return text;
}

} // namespace

std::optional<SheetDecision> decisionOf(const JournalEntry &event)
{
    if (!decisionKinds.contains(event.kind))
        return std::nullopt;
    const QVariantMap &body = event.body;
    SheetDecision decision;
    decision.kind = event.kind;
    if (body.contains(EventFact::team))
        decision.team =
            body.value(EventFact::team).toInt() == teamNumber(Team::B) ? Team::B : Team::A;
    for (const QString &name : ownFacts) {
        if (body.contains(name))
            decision.facts.insert(name, body.value(name));
    }
    decision.scoreA = body.value(EventFact::scoreA).toInt();
    decision.scoreB = body.value(EventFact::scoreB).toInt();
    decision.clock = body.value(EventFact::clock).toDouble();
    decision.time = body.value(EventFact::time).toString();
    return decision;
}

QString decisionText(const SheetDecision &decision)
{
    if (decision.kind == MatchEvent::substitution)
        return QCoreApplication::translate("Scoresheet", "Substitution: %1 for %2%3")
            .arg(fact(decision, EventFact::playerIn), fact(decision, EventFact::playerOut),
                 flag(decision, EventFact::exceptional)
                     ? QCoreApplication::translate("Scoresheet", ", exceptional")
                     : QString());
    if (decision.kind == MatchEvent::liberoNamed)
        return QCoreApplication::translate("Scoresheet", "Libero named: %1")
            .arg(fact(decision, EventFact::libero));
    if (decision.kind == MatchEvent::liberoExchange) {
        const QString exchange =
            flag(decision, EventFact::entering)
                ? QCoreApplication::translate("Scoresheet", "Libero %1 in for %2")
                : QCoreApplication::translate("Scoresheet", "Libero %1 out, %2 back");
        return exchange.arg(fact(decision, EventFact::libero), fact(decision, EventFact::player)) +
               (flag(decision, EventFact::forced)
                    ? QCoreApplication::translate("Scoresheet", ", forced by the rotation")
                    : QString());
    }
    if (decision.kind == MatchEvent::sanction)
        return sanctionText(decision);
    if (decision.kind == MatchEvent::technicalTimeout)
        return QCoreApplication::translate("Scoresheet", "Technical timeout");
    if (decision.kind == MatchEvent::improperRequest)
        return fact(decision, EventFact::request) == requestKindName(RequestKind::Timeout)
                   ? QCoreApplication::translate("Scoresheet", "Improper request: timeout")
                   : QCoreApplication::translate("Scoresheet", "Improper request: substitution");
    return fact(decision, EventFact::reason) == endsReasonName(EndsChange::DecidingSetAtEight)
               ? QCoreApplication::translate("Scoresheet", "Change of ends at %1")
                     .arg(Rules{}.decidingEndsAt)
               : QCoreApplication::translate("Scoresheet", "Change of ends");
}
