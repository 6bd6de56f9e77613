#pragma once

#include "app/desktop/OnDemandBus.h"
#include "platform/services/KeepAwake.h"

#include <QObject>

#include <optional>

class Log;
class QDBusPendingCallWatcher;

// The freedesktop screensaver's inhibit over the session bus. Calls go out without blocking a
// frame; a hold asked for while the answer is on its way is settled when it comes, so a quick
// release never leaves the screen held, and quitting waits that long (at most two seconds). Without
// the service the app goes on, with one log line. The service itself drops the inhibit if the app's
// connection goes away (a crash or a kill).
class DesktopKeepAwake : public QObject, public KeepAwake
{
    Q_OBJECT

public:
    DesktopKeepAwake(Log &log, OnDemandBus bus = {});
    ~DesktopKeepAwake() override;

    void setHeld(bool held) override;

private:
    void settle();
    void inhibitAnswered();
    void release(uint cookie);
    void reportMissing(const QString &reason);

    Log &log_;
    OnDemandBus bus_;
    bool wanted_ = false;
    QDBusPendingCallWatcher *asking_ = nullptr;
    bool reported_ = false;
    std::optional<uint> cookie_;
};
