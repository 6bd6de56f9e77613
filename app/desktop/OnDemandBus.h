#pragma once

#include <QDBusConnection>

#include <functional>
#include <optional>

// A D-Bus connection made when it is first used: the session bus unless a test gives its own. A
// service the menu never calls (the screen's keep-awake, the file chooser) joins no bus for it,
// and QtDBus's thread and libdbus wait until then.
class OnDemandBus
{
public:
    OnDemandBus() : join_(&QDBusConnection::sessionBus) {}
    // The connection given, as it is.
    OnDemandBus(QDBusConnection bus) : bus_(std::move(bus)) {}

    QDBusConnection &get()
    {
        if (!bus_)
            bus_ = join_();
        return *bus_;
    }

private:
    std::function<QDBusConnection()> join_;
    std::optional<QDBusConnection> bus_;
};
