#pragma once

#include <QtGlobal>

#include <chrono>

// What the live page allows a viewer's connection: how many may be open, how big and how slow a
// request may be, how long a connection may sit idle, how far a viewer may fall behind, and how
// long a viewer waits in silence before it hears that the scorer is still there.
struct LiveLimits
{
    int connections = 500;
    qint64 requestBytes = 8 * 1024;
    std::chrono::milliseconds requestTime{5000};
    std::chrono::milliseconds idleTime{30000};
    qint64 unsentBytes = 256 * 1024;
    std::chrono::milliseconds keepAlive{15000};
};
