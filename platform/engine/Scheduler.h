#pragma once

#include "platform/engine/Ticks.h"

#include <cstdint>
#include <vector>

class WaitNode;

// The clock of the frame loop and the waits of every suspended routine. Due waits are resumed one
// at a time, looking again after each, because a resumed routine may end other routines (and so
// unregister their waits); a wait registered during a frame is first due in the next one.
class Scheduler
{
public:
    void beginFrame(Ticks elapsed);
    Ticks now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    void resumeDueWaits();
    void resumeEndOfFrameWaits();
    std::size_t pendingCount() const { return nodes_.size(); }

private:
    friend class WaitNode;
    void add(WaitNode *node);
    void remove(WaitNode *node);
    WaitNode *nextDueWait() const;
    WaitNode *nextEndOfFrameWait(std::uint64_t registeredBefore) const;
    void resume(WaitNode *node);

    std::vector<WaitNode *> nodes_;
    Ticks now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t sequence_ = 0;
};
