#pragma once

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/Log.h"

class FakeLog : public Log
{
public:
    explicit FakeLog(EventRecorder &recorder) : recorder_(recorder) {}
    void line(const QString &text) override { recorder_.record({{"type", "log"}, {"text", text}}); }

private:
    EventRecorder &recorder_;
};
