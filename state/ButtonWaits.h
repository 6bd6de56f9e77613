#pragma once

// How long a button's action waits after its click sound: the scorer hears the tap before the
// screen changes.
namespace ButtonWait {
// The scoring screen's play: points, timeouts, serve, line-ups, the set's result, the deciding
// set's choices, the share button, the line-up Done buttons, and the officials' desk beside them.
inline constexpr double scoring = 0.3;
// The menu's pages, the link row, and the scoring screen's ways back to the menu.
inline constexpr double menu = 0.5;
// A line-up entry is stored at once: the typed text must not wait behind the next key.
inline constexpr double entry = 0;
} // namespace ButtonWait
