#pragma once

#include <QVariantMap>

class SavedTeams;

// The roster copies a match's set-up event carries: "roster1" and "roster2", each the record of
// the saved team picked for that side (with its "id"), for a side whose name is still the one the
// pick put there. A side without one has none.
QVariantMap rosterFacts(const SavedTeams &teams, const QString &team1Name,
                        const QString &team2Name);
