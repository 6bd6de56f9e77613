#pragma once

#include <QJsonObject>

#include <optional>

class Settings;

// A timeout as the scoring screen shows it: whose it is and the whole seconds left.
struct RunningTimeout
{
    int team = 0;
    int secondsLeft = 0;
};

// The match as the live page shows it, in the documented JSON of docs/LIVE-JSON.md: built from the
// stored match keys and what the scoring screen shows beyond them.
QJsonObject liveSnapshot(const Settings &settings, std::optional<RunningTimeout> timeout);
