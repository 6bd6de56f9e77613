#include "app/desktop/DesktopNetwork.h"

#include <gtest/gtest.h>

namespace {

using Flags = QNetworkInterface::InterfaceFlags;
constexpr auto up = QNetworkInterface::IsUp;
constexpr auto running = QNetworkInterface::IsRunning;
constexpr auto loopback = QNetworkInterface::IsLoopBack;

DesktopNetwork::Interface link(Flags flags, std::initializer_list<const char *> addresses)
{
    DesktopNetwork::Interface each{flags, {}};
    for (const char *address : addresses)
        each.addresses.append(QHostAddress(QString::fromLatin1(address)));
    return each;
}

} // namespace

TEST(DesktopNetwork, IsReachableThroughAWorkingLinkWithAnAddressBeyondItself)
{
    const struct
    {
        const char *what;
        QList<DesktopNetwork::Interface> interfaces;
        bool reachable;
    } cases[] = {
        {"no interface", {}, false},
        {"loopback alone", {link(up | running | loopback, {"127.0.0.1", "::1"})}, false},
        {"Wi-Fi with an address", {link(up | running, {"192.168.1.20"})}, true},
        {"IPv6 only, global", {link(up | running, {"2001:db8::5"})}, true},
        {"up, no carrier", {link(up, {"192.168.1.20"})}, false},
        {"running, switched off", {link(running, {"10.0.0.3"})}, false},
        {"no lease yet: link-local only", {link(up | running, {"169.254.7.1", "fe80::1"})}, false},
        {"no address at all", {link(up | running, {})}, false},
        {"one of several works",
         {link(up | running | loopback, {"127.0.0.1"}), link(up, {"10.0.0.3"}),
          link(up | running, {"fe80::2", "10.1.2.3"})},
         true},
    };
    for (const auto &each : cases)
        EXPECT_EQ(DesktopNetwork::reachableThrough(each.interfaces), each.reachable) << each.what;
}
