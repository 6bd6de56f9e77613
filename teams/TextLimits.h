#pragma once

// How long each text of a team may be, in UTF-16 units as the text fields count them; a longer
// text is cut between graphemes (cutBetweenGraphemes).
namespace TextLimits {
inline constexpr int teamName = 25;
inline constexpr int code = 3;
inline constexpr int personName = 30;
} // namespace TextLimits
