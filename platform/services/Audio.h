#pragma once

class Sound;

// Plays a scene's sound sources. A source keeps playing across scene loads for as long as its
// object lives (the background music is kept alive that way).
class Audio
{
public:
    virtual ~Audio() = default;
    virtual void play(Sound &sound) = 0;
    virtual void stop(Sound &sound) = 0;
};
