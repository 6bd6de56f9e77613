#include "app/desktop/DesktopKeepAwake.h"

#include "platform/services/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int answerTimeoutMs = 2'000;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, service, method);
}

} // namespace

DesktopKeepAwake::DesktopKeepAwake(Log &log, OnDemandBus bus) : log_(log), bus_(std::move(bus)) {}

DesktopKeepAwake::~DesktopKeepAwake()
{
    if (asking_) {
        asking_->disconnect(this);
        asking_->waitForFinished();
        const QDBusPendingReply<uint> reply = *asking_;
        if (reply.isValid())
            cookie_ = reply.value();
    }
    if (cookie_)
        release(*cookie_);
}

void DesktopKeepAwake::release(uint cookie)
{
    bus_.get().send(screenSaverCall(QStringLiteral("UnInhibit")) << cookie);
}

void DesktopKeepAwake::setHeld(bool held)
{
    wanted_ = held;
    settle();
}

void DesktopKeepAwake::settle()
{
    if (asking_)
        return;
    if (!wanted_ && cookie_) {
        release(*cookie_);
        cookie_.reset();
        return;
    }
    if (!wanted_ || cookie_)
        return;
    if (!bus_.get().isConnected()) {
        reportMissing(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"))
                           << QStringLiteral("Rallymark") << QStringLiteral("Scoring a match");
    asking_ = new QDBusPendingCallWatcher(bus_.get().asyncCall(inhibit, answerTimeoutMs), this);
    connect(asking_, &QDBusPendingCallWatcher::finished, this, &DesktopKeepAwake::inhibitAnswered);
}

void DesktopKeepAwake::inhibitAnswered()
{
    const QDBusPendingReply<uint> reply = *asking_;
    asking_->deleteLater();
    asking_ = nullptr;
    if (reply.isError()) {
        reportMissing(reply.error().name());
        return;
    }
    cookie_ = reply.value();
    settle();
}

void DesktopKeepAwake::reportMissing(const QString &reason)
{
    if (reported_)
        return;
    reported_ = true;
    log_.line(QStringLiteral(
                  "The screen may dim while scoring: the screensaver did not take the hold (") +
              reason + u')');
}
