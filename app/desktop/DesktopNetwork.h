#pragma once

#include "platform/services/Network.h"

#include <QMetaObject>

// Reachability from the system's network information backend; with no backend, or while the
// backend does not know yet, the network counts as reachable so that no false notice is shown.
class DesktopNetwork : public Network
{
public:
    DesktopNetwork();
    ~DesktopNetwork() override;
    bool isReachable() const override;

private:
    QMetaObject::Connection reports_;
};
