#pragma once

#include <QString>

// The live score page that people away from the phone follow, switched on and off by the scorer.
// It serves only while it is on.
class LivePage
{
public:
    virtual ~LivePage() = default;

    // Starts serving (or goes on serving); the address to show, empty when it could not start.
    virtual QString start() = 0;
    virtual void stop() = 0;
    // The address viewers open; empty while off.
    virtual QString address() const = 0;
    // Starts serving again when the app last stopped with the page on (a kill, a quit), on the
    // same port when it is free; the address, empty when it stays off.
    virtual QString startIfLeftOn() = 0;
};
