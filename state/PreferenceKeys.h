#pragma once

#include "platform/store/PreferenceKey.h"
#include "platform/store/SoundPreferences.h"

#include <array>
#include <functional>

// Every preference of the scorer's, with the stored name and what it is until they choose. The
// preferences are stored apart from the match keys: a match reset leaves them.
namespace Preference {

inline const SwitchKey &music = SoundPreference::music;
inline const SwitchKey &sounds = SoundPreference::effects;
// The scoring screen holds the screen awake.
inline const SwitchKey keepScreenOn{QStringLiteral("keepScreenOn"), true};
// Technical timeouts when the leading team reaches 8 and 16 points of a set, read by the scoring
// screen; off unless the scorer turns it on.
inline const SwitchKey technicalTimeouts{QStringLiteral("technicalTimeouts"), false};

// The language the scorer chose, by its code; none chosen follows the system's.
inline const QString language = QStringLiteral("language");

// The rules the next match is played by: the preset's name ("indoor" until the scorer chooses),
// and the scorer's own rules for "custom", as the JSON of their fields.
inline const QString rulesPreset = QStringLiteral("rulesPreset");
inline const QString customRules = QStringLiteral("customRules");

// Every on/off preference, in the page's order.
inline const std::array<std::reference_wrapper<const SwitchKey>, 4> every{
    music, sounds, keepScreenOn, technicalTimeouts};

} // namespace Preference
