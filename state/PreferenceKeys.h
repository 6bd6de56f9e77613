#pragma once

#include "platform/store/PreferenceKey.h"

// Every preference of the scorer's, with the stored name and what it is until they choose. The
// preferences are stored apart from the match keys: a match reset leaves them.
namespace Preference {

// The menu's background music.
inline const SwitchKey music{QStringLiteral("music"), true};
// Every other sound: button clicks, the whistle, the splash.
inline const SwitchKey sounds{QStringLiteral("sounds"), true};
// The scoring screen holds the screen awake.
inline const SwitchKey keepScreenOn{QStringLiteral("keepScreenOn"), true};
// Technical timeouts when the leading team reaches 8 and 16 points of a set, read by the scoring
// screen; off unless the scorer turns it on.
inline const SwitchKey technicalTimeouts{QStringLiteral("technicalTimeouts"), false};

} // namespace Preference
