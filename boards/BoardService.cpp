#include "boards/BoardService.h"

#include "boards/BoardEvents.h"
#include "boards/MosquittoClient.h"
#include "live/CurrentSnapshot.h"
#include "platform/engine/Stage.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QTimer>

namespace {

// A name that does not resolve is asked again after a while.
constexpr int lookupRetryMilliseconds = 5000;

bool isLoopbackName(const QString &host)
{
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace

BoardService::BoardService(Reach reach, QString preferencesPath, QObject *parent)
    : QObject(parent), reach_(reach), preferencesPath_(std::move(preferencesPath))
{
}

BoardService::~BoardService()
{
    stop();
}

void BoardService::watch(Stage &stage)
{
    stage_ = &stage;
    connect(&stage, &Stage::frameFinished, this, &BoardService::publishIfChanged);
}

bool BoardService::start(const BoardAddress &address, const QString &password)
{
    stop();
    const QString host = address.host.trimmed();
    if (host.isEmpty() || address.port < 1 || address.port > 65535)
        return false;
    if (reach_ == Reach::Loopback && !isLoopbackName(host))
        return false;
    address_ = address;
    address_.host = host;
    password_ = password;
    publishing_ = true;
    save(address_);
    stateTopic_ = boardTopic(address.court, "state");
    eventsTopic_ = boardTopic(address.court, "events");
    lookUp();
    return true;
}

void BoardService::stop()
{
    if (lookup_ >= 0)
        QHostInfo::abortHostLookup(lookup_);
    lookup_ = -1;
    publishing_ = false;
    password_.clear();
    client_.reset();
    published_.clear();
    last_ = {};
}

void BoardService::lookUp()
{
    lookup_ = QHostInfo::lookupHost(address_.host, this, &BoardService::hostFound);
}

void BoardService::hostFound(const QHostInfo &host)
{
    if (!publishing_ || host.lookupId() != lookup_)
        return;
    lookup_ = -1;
    if (host.error() != QHostInfo::NoError || host.addresses().isEmpty()) {
        QTimer::singleShot(lookupRetryMilliseconds, this, [this] {
            if (publishing_ && !client_ && lookup_ < 0)
                lookUp();
        });
        return;
    }
    // Plain, the address the name was found at. Over TLS the certificate must name the host
    // typed, so the client looks the name up again, on its own thread, now that it answers.
    auto client = std::make_unique<MosquittoClient>();
    const QString connectTo =
        address_.tls ? address_.host : host.addresses().constFirst().toString();
    if (!client->connectTo(connectTo, address_.port, address_.user, password_,
                           address_.tls ? authorities_ : QString()))
        return;
    client_ = std::move(client);
    publishIfChanged();
}

void BoardService::save(const BoardAddress &address) const
{
    QSettings preferences(preferencesPath_, QSettings::IniFormat);
    preferences.setValue("broker/host", address.host);
    preferences.setValue("broker/port", address.port);
    preferences.setValue("broker/court", address.court);
    preferences.setValue("broker/user", address.user);
    preferences.setValue("broker/tls", address.tls);
}

Board::State BoardService::state() const
{
    if (!publishing_)
        return State::Off;
    if (client_ && client_->isOnline())
        return State::Online;
    return client_ && client_->isUntrusted() ? State::Untrusted : State::Offline;
}

BoardAddress BoardService::savedAddress() const
{
    const QSettings preferences(preferencesPath_, QSettings::IniFormat);
    return {
        preferences.value("broker/host").toString(), preferences.value("broker/port", 1883).toInt(),
        preferences.value("broker/court").toString(), preferences.value("broker/user").toString(),
        preferences.value("broker/tls", false).toBool()};
}

void BoardService::publishIfChanged()
{
    if (!client_ || !stage_)
        return;
    const QByteArray snapshot = currentSnapshot(*stage_);
    if (snapshot == published_)
        return;
    published_ = snapshot;
    const QJsonObject next = QJsonDocument::fromJson(snapshot).object();
    client_->publishState(stateTopic_, snapshot);
    if (!last_.isEmpty()) {
        for (const QJsonValue event : boardEvents(last_, next))
            client_->publishEvent(eventsTopic_,
                                  QJsonDocument(event.toObject()).toJson(QJsonDocument::Compact));
    }
    last_ = next;
}
