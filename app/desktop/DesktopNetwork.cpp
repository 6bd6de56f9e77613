#include "app/desktop/DesktopNetwork.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How often the interfaces are looked at where the kernel tells of no changes.
constexpr std::chrono::seconds lookEvery{5};

QList<DesktopNetwork::Interface> deviceInterfaces()
{
    QList<DesktopNetwork::Interface> interfaces;
    for (const QNetworkInterface &each : QNetworkInterface::allInterfaces()) {
        DesktopNetwork::Interface found{each.flags(), {}};
        for (const QNetworkAddressEntry &entry : each.addressEntries())
            found.addresses.append(entry.ip());
        interfaces.append(found);
    }
    return interfaces;
}

} // namespace

bool DesktopNetwork::reachableThrough(const QList<Interface> &interfaces)
{
    const QNetworkInterface::InterfaceFlags working =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    return std::ranges::any_of(interfaces, [&working](const Interface &each) {
        return (each.flags & working) == working &&
               !each.flags.testFlag(QNetworkInterface::IsLoopBack) &&
               std::ranges::any_of(each.addresses, [](const QHostAddress &address) {
                   return !address.isNull() && !address.isLoopback() && !address.isLinkLocal();
               });
    });
}

DesktopNetwork::DesktopNetwork()
{
    look();
    if (watchRoutes())
        return;
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DesktopNetwork::look);
    timer->start(lookEvery);
}

DesktopNetwork::~DesktopNetwork()
{
    if (routes_ >= 0)
        ::close(routes_);
}

bool DesktopNetwork::watchRoutes()
{
    routes_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (routes_ < 0)
        return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(routes_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(routes_);
        routes_ = -1;
        return false;
    }
    auto *notifier = new QSocketNotifier(routes_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // What changed is read again from the interfaces; the messages only say that it did, and
        // a burst of them (or an overflow) is one look.
        std::array<char, 8192> message{};
        while (::recv(routes_, message.data(), message.size(), 0) > 0) {
        }
        look();
    });
    return true;
}

void DesktopNetwork::look()
{
    const bool reachable = reachableThrough(deviceInterfaces());
    const bool turned = reachable != reachable_;
    reachable_ = reachable;
    if (turned)
        report();
    emit changed();
}
