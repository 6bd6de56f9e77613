#include "match/ImproperRequests.h"

#include "match/Substitutions.h"

QString requestKindName(RequestKind kind)
{
    return kind == RequestKind::Timeout ? QStringLiteral("timeout")
                                        : QStringLiteral("substitution");
}

QString requestKindShown(const QString &name)
{
    return name == requestKindName(RequestKind::Timeout) ? QStringLiteral("Timeout")
                                                         : QStringLiteral("Substitution");
}

QString substitutionRequestRefusal(const QString &refusal, const Rules &rules)
{
    if (refusal != substitutionsUsedUp(rules))
        return {};
    if (rules.substitutions == 0)
        return QStringLiteral("Rule 15.11.1.4: this match has no substitutions.");
    return QStringLiteral("Rule 15.11.1.4: the team has made its %1 substitutions in this set.")
        .arg(rules.substitutions);
}

QString timeoutRequestRefusal(int taken, const Rules &rules)
{
    if (taken < rules.timeouts)
        return {};
    if (rules.timeouts == 0)
        return QStringLiteral("Rule 15.11.1.4: this match has no timeouts.");
    if (rules.timeouts == 1)
        return QStringLiteral("Rule 15.11.1.4: the team has taken its timeout in this set.");
    return QStringLiteral("Rule 15.11.1.4: the team has taken its %1 timeouts in this set.")
        .arg(rules.timeouts);
}

bool improperRequestIsDelay(const TeamOfficiating &record)
{
    return record.improperRequests > 0;
}

QString improperRequestNotice(const TeamOfficiating &record, const QString &refusal)
{
    if (improperRequestIsDelay(record))
        return refusal + QStringLiteral(" A further improper request is a delay (Rule 15.11.3): "
                                        "tap Delay to sanction it.");
    return refusal + QStringLiteral(" Improper request recorded (Rule 15.11.2).");
}
