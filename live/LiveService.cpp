#include "live/LiveService.h"

#include "live/CurrentSnapshot.h"
#include "live/LiveServer.h"
#include "platform/engine/Stage.h"
#include "platform/store/Preferences.h"
#include "state/MatchInPlay.h"

#include <QNetworkInterface>

namespace {

// The preferences' row that says the page is on, and on which port; 0 or none while it is off.
const QString livePortRow = QStringLiteral("livePort");

// The address a phone on the same network reaches this one by.
QHostAddress localNetworkAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

QHostAddress loopback()
{
    return QHostAddress(QHostAddress::LocalHost);
}

} // namespace

LiveService::LiveService(Reach reach, LiveLimits limits, QObject *parent)
    : LiveService(reach == Reach::LocalNetwork ? AddressSource(localNetworkAddress)
                                               : AddressSource(loopback),
                  limits, parent)
{
}

LiveService::LiveService(AddressSource shownAddress, LiveLimits limits, QObject *parent)
    : QObject(parent), shownAddress_(std::move(shownAddress)), limits_(limits)
{
}

LiveService::~LiveService() = default;

void LiveService::watch(Stage &stage)
{
    match_ = &stage.services().match;
    preferences_ = &stage.services().preferences;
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
    remember(0);
}

QString LiveService::startIfLeftOn()
{
    if (server_ || !preferences_)
        return address_;
    const std::optional<SettingValue> row = preferences_->find(livePortRow);
    const int *port = row ? std::get_if<int>(&*row) : nullptr;
    if (port == nullptr || *port <= 0 || *port > 65535)
        return {};
    port_ = static_cast<quint16>(*port);
    return start();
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

void LiveService::followNetwork()
{
    if (server_ && shownAddress_() != served_) {
        server_.reset();
        serve();
    }
}

bool LiveService::serve()
{
    auto server = std::make_unique<LiveServer>(limits_);
    const QHostAddress shown = shownAddress_();
    QList<QHostAddress> addresses{shown};
    if (shown != loopback())
        addresses.append(loopback());
    quint16 port = server->listenOn(addresses, port_);
    if (port == 0 && port_ != 0)
        port = server->listenOn(addresses, 0);
    if (port == 0)
        return false;
    port_ = port;
    served_ = shown;
    address_ = QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(port);
    server_ = std::move(server);
    remember(port);
    published_.clear();
    publishIfChanged();
    return true;
}

void LiveService::remember(quint16 port)
{
    if (preferences_)
        preferences_->put(livePortRow, int(port));
}

void LiveService::publishIfChanged()
{
    if (!server_ || !match_)
        return;
    const QByteArray snapshot = currentSnapshot(*match_);
    if (snapshot == published_)
        return;
    published_ = snapshot;
    server_->publish(snapshot);
}
