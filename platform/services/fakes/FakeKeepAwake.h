#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/KeepAwake.h"

// Records every change of the hold, and knows whether the screen is held now.
class FakeKeepAwake : public KeepAwake
{
public:
    explicit FakeKeepAwake(EventRecorder &recorder) : recorder_(recorder) {}
    void setHeld(bool held) override
    {
        if (held == held_)
            return;
        held_ = held;
        recorder_.record({{"type", "keep-awake"}, {"held", held}});
    }
    bool isHeld() const { return held_; }

private:
    EventRecorder &recorder_;
    bool held_ = false;
};
