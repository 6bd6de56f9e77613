#pragma once

#include "platform/services/Network.h"

class FakeNetwork : public Network
{
public:
    bool isReachable() const override { return reachable; }
    bool reachable = true;
};
