#pragma once

#include "platform/services/Audio.h"
#include "platform/services/fakes/EventRecorder.h"
#include "platform/widgets/Sound.h"

class FakeAudio : public Audio
{
public:
    explicit FakeAudio(EventRecorder &recorder) : recorder_(recorder) {}
    void play(Sound &sound) override
    {
        recorder_.record({{"type", "sound"}, {"name", sound.objectName()}});
    }
    void stop(Sound &sound) override
    {
        recorder_.record({{"type", "sound-stop"}, {"name", sound.objectName()}});
    }

private:
    EventRecorder &recorder_;
};
