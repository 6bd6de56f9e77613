#include "boards/BoardService.h"

#include "boards/BoardEvents.h"
#include "boards/MosquittoClient.h"
#include "live/CurrentSnapshot.h"
#include "platform/engine/Stage.h"
#include "state/MatchInPlay.h"

#include <QDateTime>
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

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The number goes in as the event leaves, as the queue gives it when it keeps the event.
QByteArray numbered(const BoardMessage &message)
{
    QJsonObject event = QJsonDocument::fromJson(message.payload).object();
    event.insert("seq", message.seq);
    return compact(event);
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
    match_ = &stage.services().match;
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
    address_.court = boardCourtName(address.court);
    password_ = password;
    publishing_ = true;
    dropped_ = 0;
    save(address_);
    stateTopic_ = boardTopic(address_.court, "state");
    eventsTopic_ = boardTopic(address_.court, "events");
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
    closeClient();
    published_.clear();
    state_.clear();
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
    brokerAt_ = address_.tls ? address_.host : host.addresses().constFirst().toString();
    connectClient();
    publishIfChanged();
}

// A new connection, handed the state and every waiting event in order: libmosquitto sends them
// once connected.
void BoardService::connectClient()
{
    closeClient();
    auto client = std::make_unique<MosquittoClient>();
    client->onAcknowledged([this] {
        QMetaObject::invokeMethod(this, &BoardService::forgetAcknowledged, Qt::QueuedConnection);
    });
    if (!client->connectTo(brokerAt_, address_.port, address_.user, password_,
                           address_.tls ? authorities_ : QString(),
                           boardTopic(address_.court, "status")))
        return;
    if (!state_.isEmpty())
        client->publishState(stateTopic_, state_);
    for (const BoardMessage &message : queue_->messages())
        client->publishEvent(message.seq, message.topic, numbered(message));
    client_ = std::move(client);
}

// What the broker took before the goodbye leaves the queue, not to be sent again.
void BoardService::closeClient()
{
    if (!client_)
        return;
    client_->close();
    forgetAcknowledged();
    client_.reset();
}

void BoardService::forgetAcknowledged()
{
    if (!client_)
        return;
    // One the broker refused would only be refused again: it counts as dropped.
    for (const MosquittoClient::Acknowledgement &acknowledged : client_->takeAcknowledged()) {
        queue_->remove(acknowledged.seq);
        dropped_ += acknowledged.refused ? 1 : 0;
    }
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
    if (client_ && client_->refusal() != 0)
        return State::Refused;
    if (client_ && client_->isOnline())
        return client_->denial() != 0 ? State::Denied : State::Online;
    return client_ && client_->isUntrusted() ? State::Untrusted : State::Offline;
}

int BoardService::refusal() const
{
    return publishing_ && client_ ? client_->refusal() : 0;
}

BoardAddress BoardService::savedAddress() const
{
    const QSettings preferences(preferencesPath_, QSettings::IniFormat);
    return {
        preferences.value("broker/host").toString(), preferences.value("broker/port", 1883).toInt(),
        preferences.value("broker/court").toString(), preferences.value("broker/user").toString(),
        preferences.value("broker/tls", false).toBool()};
}

// Also while the broker's name is not found yet: what happens meanwhile waits like any outage's.
void BoardService::publishIfChanged()
{
    if (!publishing_ || !match_)
        return;
    const QByteArray snapshot = currentSnapshot(*match_);
    if (snapshot == published_)
        return;
    published_ = snapshot;
    const QJsonObject next = QJsonDocument::fromJson(snapshot).object();
    const QString at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QJsonObject state = next;
    state.insert("court", address_.court);
    state.insert("at", at);
    state_ = compact(state);
    if (client_)
        client_->publishState(stateTopic_, state_);
    if (!last_.isEmpty()) {
        for (const QJsonValue event : boardEvents(last_, next))
            queueEvent(event.toObject(), at);
    }
    last_ = next;
}

void BoardService::queueEvent(QJsonObject event, const QString &at)
{
    event.insert("at", at);
    const QByteArray payload = compact(event);
    const qint64 seq = queue_->append(eventsTopic_, payload);
    if (queue_->messages().size() > queueLimit_)
        return dropOldest();
    if (client_)
        client_->publishEvent(seq, eventsTopic_, numbered({seq, eventsTopic_, payload}));
}

// libmosquitto holds what it was handed until the broker takes it; a new connection holds only
// what is left.
void BoardService::dropOldest()
{
    const std::size_t count = std::max(queueLimit_ / 10, queue_->messages().size() - queueLimit_);
    queue_->removeOldest(count);
    dropped_ += int(count);
    if (client_)
        connectClient();
}
