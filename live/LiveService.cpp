#include "live/LiveService.h"

#include "live/CurrentSnapshot.h"
#include "live/LiveServer.h"
#include "platform/engine/Stage.h"

#include <QNetworkInterface>

namespace {

// The address a phone on the same network reaches this one by.
QHostAddress localNetworkAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

} // namespace

LiveService::LiveService(Reach reach, LiveLimits limits, QObject *parent)
    : QObject(parent), reach_(reach), limits_(limits)
{
}

LiveService::~LiveService() = default;

void LiveService::watch(Stage &stage)
{
    stage_ = &stage;
    connect(&stage, &Stage::frameFinished, this, &LiveService::publishIfChanged);
}

QString LiveService::start()
{
    wanted_ = true;
    if (!server_ && !serve())
        wanted_ = false;
    return address_;
}

void LiveService::stop()
{
    wanted_ = false;
    server_.reset();
    address_.clear();
}

void LiveService::setSuspended(bool suspended)
{
    if (suspended) {
        server_.reset();
        address_.clear();
    } else if (wanted_ && !server_) {
        serve();
    }
}

bool LiveService::serve()
{
    auto server = std::make_unique<LiveServer>(limits_);
    const bool local = reach_ == Reach::LocalNetwork;
    const QHostAddress bound =
        local ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(QHostAddress::LocalHost);
    quint16 port = server->listenOn(bound, port_);
    if (port == 0 && port_ != 0)
        port = server->listenOn(bound, 0);
    if (port == 0)
        return false;
    port_ = port;
    const QHostAddress shown =
        local ? localNetworkAddress() : QHostAddress(QHostAddress::LocalHost);
    address_ = QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(port);
    server_ = std::move(server);
    published_.clear();
    publishIfChanged();
    return true;
}

void LiveService::publishIfChanged()
{
    if (!server_ || !stage_)
        return;
    const QByteArray snapshot = currentSnapshot(*stage_);
    if (snapshot == published_)
        return;
    published_ = snapshot;
    server_->publish(snapshot);
}
