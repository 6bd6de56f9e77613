#include "details/SigningRoles.h"

#include "match/Signatures.h"

#include <QCoreApplication>

namespace SigningRoles {

QStringList inOrder()
{
    return Signatures::beforeMatch + Signatures::afterMatch + Signatures::approval;
}

QString nameOf(const QString &role)
{
    static const std::pair<const char *, const char *> names[] = {
        {"captainA", QT_TRANSLATE_NOOP("SigningRoles", "Captain of team A")},
        {"captainB", QT_TRANSLATE_NOOP("SigningRoles", "Captain of team B")},
        {"coachA", QT_TRANSLATE_NOOP("SigningRoles", "Coach of team A")},
        {"coachB", QT_TRANSLATE_NOOP("SigningRoles", "Coach of team B")},
        {"captainAAfter", QT_TRANSLATE_NOOP("SigningRoles", "Captain of team A, after the match")},
        {"captainBAfter", QT_TRANSLATE_NOOP("SigningRoles", "Captain of team B, after the match")},
        {"scorer", QT_TRANSLATE_NOOP("SigningRoles", "Scorer")},
        {"referee2", QT_TRANSLATE_NOOP("SigningRoles", "2nd referee")},
        {"referee1", QT_TRANSLATE_NOOP("SigningRoles", "1st referee")}};
    for (const auto &[name, shown] : names) {
        if (role == QLatin1String(name))
            return QCoreApplication::translate("SigningRoles", shown);
    }
    return role;
}

bool mayProtest(const QString &role)
{
    return Signatures::afterMatch.contains(role);
}

} // namespace SigningRoles
