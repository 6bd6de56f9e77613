#pragma once

#include <cmath>
#include <cstdint>

// Time is kept in integer ticks so that waits land on the same frame every run. A tick is
// 1/3 600 000 s: a 60 Hz frame is exactly 60 000 ticks, and every wait the app uses (0.1 s, 0.3 s,
// 0.5 s, 0.8 s, ...) is a whole number of frames.
using Ticks = std::int64_t;

inline constexpr Ticks ticksPerSecond = 3'600'000;
inline constexpr Ticks ticksPerVirtualFrame = ticksPerSecond / 60;

inline Ticks ticksFromSeconds(double seconds)
{
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(ticksPerSecond)));
}

inline constexpr double secondsFromTicks(Ticks ticks)
{
    return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

inline constexpr Ticks ticksFromNanoseconds(std::int64_t nanoseconds)
{
    return nanoseconds * 36 / 10'000;
}
