#pragma once

#include <QByteArray>

class MatchSource;
class Stage;

// The snapshot of the match in play that the source gives now, with the saved teams' looks the
// stage's scoring screen shows, as compact JSON text.
QByteArray currentSnapshot(const MatchSource &match, const Stage &stage);
