#pragma once

// The advertising account's placements: the application number, an underscore, the placement's
// own number.
namespace AdPlacements {

inline constexpr char banner[] = "407381926153740_407382519487012";
inline constexpr char interstitial[] = "407381926153740_407382836153647";

} // namespace AdPlacements
