#pragma once

#include "live/LiveSnapshot.h"

class Stage;

// What the scoring screen shows beyond the store: the countdown of a running timeout.
std::optional<RunningTimeout> shownTimeout(const Stage &stage);
// The match snapshot as the stage's store and screen have it now, as compact JSON text.
QByteArray currentSnapshot(Stage &stage);
