#pragma once

// Whether the network can be reached now.
class Network
{
public:
    virtual ~Network() = default;
    virtual bool isReachable() const = 0;
};
