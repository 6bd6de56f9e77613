#pragma once

#include <QDateTime>
#include <QVariantMap>

#include "platform/store/Key.h"
#include "state/Team.h"

class Settings;

// The facts every journaled event carries, read from the match state: the set, both scores, the
// serve, the set clock and the time of day; `facts` adds the event's own.
QVariantMap eventFacts(const Settings &match, double clock, const QDateTime &now,
                       QVariantMap facts = {});

// Both teams' line-ups as an event tells them ("lineupA", "lineupB"), slots 1 to 6 of the line-up
// that `key` names (the starting or the current one).
QVariantMap lineupFacts(const Settings &match, TextKey (*key)(Team team, int slot));
