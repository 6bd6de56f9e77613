#pragma once

#include "platform/store/PreferenceKey.h"

// The scorer's switches for the two channels every Sound plays on, read by the Stage before it
// plays one; the rest of the preferences are the app's own (state/PreferenceKeys.h).
namespace SoundPreference {

// The menu's background music.
inline const SwitchKey music{QStringLiteral("music"), true};
// Every other sound: button clicks, the whistle, the splash.
inline const SwitchKey effects{QStringLiteral("sounds"), true};

} // namespace SoundPreference
