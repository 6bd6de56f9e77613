#pragma once

#include <QJsonObject>

class Journal;

// The journal as the driver answers it: the events of the match in play (or, with none in play,
// of the newest match), and every match, newest first.
QJsonObject journalJson(const Journal &journal);
QJsonObject matchesJson(const Journal &journal);
