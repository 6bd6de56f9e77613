#pragma once

#include <QDateTime>
#include <QVariantMap>

class Settings;

// The facts every journaled event carries, read from the match state: the set, both scores, the
// serve, the set clock and the time of day; `facts` adds the event's own.
QVariantMap eventFacts(const Settings &match, double clock, const QDateTime &now, QVariantMap facts = {});
