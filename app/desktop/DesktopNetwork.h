#pragma once

#include "platform/services/Network.h"

// Reachability from the system's network information backend; with no backend, or while the
// backend does not know yet, the network counts as reachable so that no false notice is shown.
class DesktopNetwork : public Network
{
public:
    DesktopNetwork();
    bool isReachable() const override;
};
