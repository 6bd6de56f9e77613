#pragma once

#include <QString>
#include <QStringList>

// The roles of the signing panel in the order it offers them, and their names as the scorer reads
// them.
namespace SigningRoles {

QStringList inOrder();
QString nameOf(const QString &role);
// A captain signing after the match may sign under protest.
bool mayProtest(const QString &role);

} // namespace SigningRoles
