#pragma once

#include "platform/services/AppControl.h"
#include "platform/services/fakes/EventRecorder.h"

class FakeAppControl : public AppControl
{
public:
    explicit FakeAppControl(EventRecorder &recorder) : recorder_(recorder) {}
    void quit() override { recorder_.record({{"type", "quit"}}); }

private:
    EventRecorder &recorder_;
};
