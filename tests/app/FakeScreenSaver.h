#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>

// The freedesktop screensaver's inhibit calls as a desktop serves them: each inhibit belongs to
// the connection that asked, and goes when that connection goes.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit FakeScreenSaver(QDBusConnection bus) : bus_(bus), watcher_(QString(), bus)
    {
        watcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString &owner) {
                    inhibits_.removeIf([&owner](auto entry) { return entry.value() == owner; });
                });
    }

    bool serve()
    {
        return bus_.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
               bus_.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this,
                                   QDBusConnection::ExportAllSlots);
    }

    // The connections that hold an inhibit now, one entry per inhibit.
    QStringList holders() const { return inhibits_.values(); }
    // How many inhibits were asked for in all.
    uint asked() const { return lastCookie_; }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(application);
        Q_UNUSED(reason);
        inhibits_.insert(++lastCookie_, message().service());
        watcher_.addWatchedService(message().service());
        return lastCookie_;
    }
    void UnInhibit(uint cookie)
    {
        if (inhibits_.value(cookie) == message().service())
            inhibits_.remove(cookie);
    }

private:
    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QHash<uint, QString> inhibits_;
    uint lastCookie_ = 0;
};
