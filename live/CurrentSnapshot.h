#pragma once

#include <QByteArray>

class MatchSource;

// The snapshot of the match in play that the source gives now, as compact JSON text.
QByteArray currentSnapshot(const MatchSource &match);
