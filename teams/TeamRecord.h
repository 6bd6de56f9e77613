#pragma once

#include "teams/SavedTeam.h"

#include <QVariantMap>

// A team as plain values: the body the store keeps, and the roster copy a match's set-up event
// carries. A value missing or of another type (a spoilt row) reads as empty.
QVariantMap recordOf(const SavedTeam &team);
SavedTeam teamOfRecord(qint64 id, const QVariantMap &record);

// The role's key in a record ("headCoach"), and back; nullopt for a key of no role.
QString roleKey(StaffRole role);
std::optional<StaffRole> roleOfKey(const QString &key);
