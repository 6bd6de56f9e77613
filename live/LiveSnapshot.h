#pragma once

#include "match/MatchSource.h"

#include <QJsonObject>

#include <optional>

class Settings;

// The match as the live page shows it, in the documented JSON of docs/LIVE-JSON.md: built from the
// match's state and the timeout the scoring screen counts down.
QJsonObject liveSnapshot(const MatchState &match, std::optional<RunningTimeout> timeout);
// The same of the match that the keys alone hold, for a store played without a journal.
QJsonObject liveSnapshot(const Settings &settings, std::optional<RunningTimeout> timeout);
