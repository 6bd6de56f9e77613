#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

#include <functional>

// A session bus of the test's own (dbus-daemon on a private socket), stopped with the object.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isRunning() const { return !address_.isEmpty(); }
    QString address() const { return address_; }
    // A new connection to the bus under its own name, as another program would have.
    QDBusConnection connect(const QString &name) const;

private:
    QProcess daemon_;
    QString address_;
};

// Runs Qt's events until the condition holds or two seconds have passed; says which. A condition
// that never holds is a two-second pause.
bool processEventsUntil(const std::function<bool()> &condition);
