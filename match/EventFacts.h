#pragma once

#include "match/MatchEvents.h"
#include "platform/store/Key.h"
#include "state/Team.h"

#include <QDateTime>

class Settings;

// The facts every journaled event carries, read from the match state: the set, both scores, the
// serve, the set clock and the time of day.
EventStamp eventStamp(const Settings &match, double clock, const QDateTime &now);

// A team's line-up as an event tells it, slots 1 to 6 of the line-up that `key` names (the
// starting or the current one).
QStringList lineupFacts(const Settings &match, Team team, TextKey (*key)(Team team, int slot));
