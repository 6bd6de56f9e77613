#pragma once

#include "platform/services/Network.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>

// Reachability as the device's own interfaces tell it: reachable while an interface other than
// loopback is up and running with an address beyond its own link. The kernel's route socket says
// when a link or an address comes or goes, so nothing is polled and no network manager's library
// is loaded for the menu's question. Where that socket cannot be opened, the interfaces are looked
// at every few seconds.
class DesktopNetwork : public QObject, public Network
{
    Q_OBJECT

public:
    struct Interface
    {
        QNetworkInterface::InterfaceFlags flags;
        QList<QHostAddress> addresses;
    };
    static bool reachableThrough(const QList<Interface> &interfaces);

    DesktopNetwork();
    ~DesktopNetwork() override;
    bool isReachable() const override { return reachable_; }

signals:
    // A link or an address came or went: the device may be reached at another address now.
    void changed();

private:
    bool watchRoutes();
    void look();

    int routes_ = -1;
    bool reachable_ = true;
};
