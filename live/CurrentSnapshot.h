#pragma once

#include <QByteArray>

class MatchSource;

// The snapshot of the match in play that the source gives now, with its saved teams' looks, as
// compact JSON text.
QByteArray currentSnapshot(const MatchSource &match);
