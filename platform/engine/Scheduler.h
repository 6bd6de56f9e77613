#pragma once

#include "platform/engine/FrameDemand.h"
#include "platform/engine/Ticks.h"

#include <cstdint>
#include <functional>
#include <vector>

class WaitNode;

// The clock of the frame loop and the waits of every suspended routine. Due waits are resumed one
// at a time, looking again after each, because a resumed routine may end other routines (and so
// unregister their waits); a wait registered during a frame is first due in the next one.
class Scheduler
{
public:
    void beginFrame(Ticks elapsed);
    void endFrame() { inFrame_ = false; }
    bool isInFrame() const { return inFrame_; }
    // The time of the current frame, or of the last one between frames.
    Ticks now() const { return now_; }
    // Where a new wait counts from: the frame's time inside a frame; between frames (an input the
    // window delivered on its own), the moment itself, so that a wait lasts as long after a long
    // sleep of the frame loop as after a short one.
    Ticks present() const { return inFrame_ || !sinceFrame_ ? now_ : now_ + sinceFrame_(); }
    // The app's frame loop tells how long ago the last frame began; virtual time stands still.
    void setTimeSinceFrame(std::function<Ticks()> source) { sinceFrame_ = std::move(source); }
    // The next frame the waits need: condition and end-of-frame waits the next one, timed waits
    // their due time.
    FrameDemand demand() const;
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
    std::function<Ticks()> sinceFrame_;
    Ticks now_ = 0;
    bool inFrame_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t sequence_ = 0;
};
