#pragma once

#include "platform/services/ServiceReports.h"

// Whether the network can be reached now; a change is reported.
class Network : public ServiceReports
{
public:
    virtual ~Network() = default;
    virtual bool isReachable() const = 0;
};
