#pragma once

#include "platform/engine/Ticks.h"

#include <algorithm>
#include <cmath>
#include <optional>

// When the next frame is wanted, counted from the frame that just ran: in the next frame, after a
// time, or not until something else happens (an input, a routine, a service's report). The app's
// frame loop sleeps until the earliest demand; the driver and the tests run every frame anyway.
class FrameDemand
{
public:
    static FrameDemand none() { return FrameDemand(std::nullopt); }
    static FrameDemand nextFrame() { return FrameDemand(Ticks{0}); }
    // Rounded up, so that the frame never comes before the moment asked for.
    static FrameDemand after(double seconds)
    {
        const double ticks =
            std::ceil(std::max(seconds, 0.0) * static_cast<double>(ticksPerSecond));
        return FrameDemand(static_cast<Ticks>(ticks));
    }
    static FrameDemand afterTicks(Ticks ticks) { return FrameDemand(std::max(ticks, Ticks{0})); }
    static FrameDemand nextFrameWhen(bool condition) { return condition ? nextFrame() : none(); }

    FrameDemand earliest(FrameDemand other) const
    {
        if (!ticks_ || !other.ticks_)
            return ticks_ ? *this : other;
        return FrameDemand(std::min(*ticks_, *other.ticks_));
    }

    // Ticks from the last frame; none when nothing is due.
    std::optional<Ticks> ticks() const { return ticks_; }
    bool operator==(const FrameDemand &) const = default;

private:
    explicit FrameDemand(std::optional<Ticks> ticks) : ticks_(ticks) {}

    std::optional<Ticks> ticks_;
};
