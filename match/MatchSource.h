#pragma once

#include "match/MatchState.h"

#include <optional>

// A team's timeout as the scoring screen counts it down: whose it is and the whole seconds left.
struct RunningTimeout
{
    int team = 0;
    int secondsLeft = 0;
    bool operator==(const RunningTimeout &) const = default;
};

// The match in play as the readers under the scoring screen see it: the live page, the boards'
// publisher and the officials' desk are handed a source and never reach into the screen itself.
class MatchSource
{
public:
    virtual ~MatchSource() = default;

    // The match in play now; the empty match while none is.
    virtual const MatchState &matchState() const = 0;
    // The team's timeout running now. Only the screen's clock counts it down, so it is no event.
    virtual std::optional<RunningTimeout> runningTimeout() const = 0;
};
