#pragma once

// Keeps the screen from dimming, blanking or locking while it is held. Holding twice is holding
// once; a request the platform cannot serve is no fault of the app's.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void setHeld(bool held) = 0;
};
