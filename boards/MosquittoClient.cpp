#include "boards/MosquittoClient.h"

#include "boards/MosquittoLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <mqtt_protocol.h>

using namespace std::chrono_literals;

namespace {

constexpr int atLeastOnce = 1;
constexpr int keepAliveSeconds = 10;
// How long the loop waits on the socket when nothing is sent; a publish wakes it at once.
constexpr int idleMilliseconds = 1000;
// A broker that comes back is found within a second or so.
constexpr auto retryDelay = 1s;
// The goodbye and the disconnect get this many short turns of the loop to leave.
constexpr int goodbyeTurns = 10;
constexpr int goodbyeTurnMilliseconds = 100;

const QByteArray online = QByteArrayLiteral("online");
const QByteArray offline = QByteArrayLiteral("offline");

// Only called with a handle, which only a loaded library gives.
const MosquittoLibrary &library()
{
    return *mosquittoLibrary();
}

int publish(mosquitto *handle, const QByteArray &topic, const QByteArray &payload, bool retain,
            int *messageId = nullptr)
{
    return library().publish(handle, messageId, topic.constData(), int(payload.size()),
                             payload.constData(), atLeastOnce, retain);
}

// The broker's certificate is checked against these, and its name against the host's; a failed
// check ends the attempt, which is never made again without TLS.
bool requireTls(mosquitto *handle, const QString &authorities)
{
    const QByteArray path = QFile::encodeName(authorities);
    const bool folder = QFileInfo(authorities).isDir();
    return library().tlsSet(handle, folder ? nullptr : path.constData(),
                            folder ? path.constData() : nullptr, nullptr, nullptr,
                            nullptr) == MOSQ_ERR_SUCCESS;
}

// The broker said no for a reason that trying again cannot change: MQTT 3.1.1's CONNACK codes
// ("server unavailable", 3, passes) or MQTT 5's (being busy or unavailable passes).
bool isFinalRefusal(int result)
{
    switch (result) {
    case CONNACK_REFUSED_PROTOCOL_VERSION:
    case CONNACK_REFUSED_IDENTIFIER_REJECTED:
    case CONNACK_REFUSED_BAD_USERNAME_PASSWORD:
    case CONNACK_REFUSED_NOT_AUTHORIZED:
    case MQTT_RC_CLIENTID_NOT_VALID:
    case MQTT_RC_BAD_USERNAME_OR_PASSWORD:
    case MQTT_RC_NOT_AUTHORIZED:
    case MQTT_RC_BANNED:
    case MQTT_RC_BAD_AUTHENTICATION_METHOD:
        return true;
    default:
        return false;
    }
}

} // namespace

MosquittoClient::MosquittoClient()
{
    if (!mosquittoLibrary())
        return;
    handle_ = library().newClient(nullptr, true, this);
    if (!handle_)
        return;
    // Publishing comes from other threads than the loop's.
    library().threadedSet(handle_, true);
    // MQTT 5, whose acknowledgements say when the broker takes nothing from this login.
    library().intOption(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    library().connectCallbackSet(handle_, &MosquittoClient::connected);
    library().disconnectCallbackSet(handle_, &MosquittoClient::disconnected);
    library().publishV5CallbackSet(handle_, &MosquittoClient::acknowledged);
}

MosquittoClient::~MosquittoClient()
{
    close();
    if (handle_)
        library().destroy(handle_);
}

void MosquittoClient::close()
{
    if (loop_.joinable()) {
        {
            const std::lock_guard lock(stopMutex_);
            stopping_ = true;
        }
        stopRequested_.notify_all();
        // Either wakes the loop from its wait on the socket.
        if (online_ && !presenceTopic_.isEmpty())
            publish(handle_, presenceTopic_, offline, true);
        else
            library().disconnect(handle_);
        loop_.join();
    }
}

bool MosquittoClient::connectTo(const QString &host, int port, const QString &user,
                                const QString &password, const QString &authorities,
                                const QByteArray &presenceTopic)
{
    if (!handle_ || loop_.joinable() || host.isEmpty() || port < 1 || port > 65535)
        return false;
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    if (!user.isEmpty() &&
        library().usernamePwSet(handle_, userBytes.constData(),
                                password.isEmpty() ? nullptr : passwordBytes.constData()) !=
            MOSQ_ERR_SUCCESS)
        return false;
    if (!authorities.isEmpty() && !requireTls(handle_, authorities))
        return false;
    // The broker says it for the court when the court goes without a goodbye: killed, or its
    // network gone (after one and a half keep-alives).
    if (!presenceTopic.isEmpty() &&
        library().willSet(handle_, presenceTopic.constData(), int(offline.size()),
                          offline.constData(), atLeastOnce, true) != MOSQ_ERR_SUCCESS)
        return false;
    presenceTopic_ = presenceTopic;
    loop_ = std::thread(&MosquittoClient::run, this, host.toUtf8(), port);
    return true;
}

// libmosquitto's own loop thread would give up for good on a failed TLS handshake and say nothing;
// this one tells it and tries again, always the same way, until the broker refuses the login.
void MosquittoClient::run(const QByteArray &host, int port)
{
    // A name is looked up here, off the frames' thread. An address that does not answer yet is
    // no error: the loop keeps trying it.
    int result = library().connectAsync(handle_, host.constData(), port, keepAliveSeconds);
    while (!stopsWithin(0ms)) {
        if (result == MOSQ_ERR_SUCCESS)
            result = library().loop(handle_, idleMilliseconds, 1);
        if (result == MOSQ_ERR_SUCCESS)
            continue;
        online_ = false;
        untrusted_ = result == MOSQ_ERR_TLS || result == MOSQ_ERR_TLS_HANDSHAKE;
        // Asked again with the same login, the broker would only say no again.
        if (refusal_ != 0)
            return waitUntilStopped();
        if (stopsWithin(retryDelay))
            return;
        if (speaksOnly311_ && !asks311_) {
            library().intOption(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
            asks311_ = true;
        }
        result = library().reconnectAsync(handle_);
    }
    sayGoodbye();
}

// The goodbye was handed over by the destructor; the disconnect follows it out, and a clean
// disconnect keeps the broker from sending the will as well.
void MosquittoClient::sayGoodbye()
{
    if (!online_)
        return;
    library().disconnect(handle_);
    for (int turn = 0; turn < goodbyeTurns; ++turn) {
        if (library().loop(handle_, goodbyeTurnMilliseconds, 1) != MOSQ_ERR_SUCCESS)
            break;
    }
}

bool MosquittoClient::stopsWithin(std::chrono::milliseconds wait)
{
    std::unique_lock lock(stopMutex_);
    return stopRequested_.wait_for(lock, wait, [this] { return stopping_; });
}

void MosquittoClient::waitUntilStopped()
{
    std::unique_lock lock(stopMutex_);
    stopRequested_.wait(lock, [this] { return stopping_; });
}

void MosquittoClient::publishState(const QByteArray &topic, const QByteArray &payload)
{
    {
        const std::lock_guard lock(stateMutex_);
        stateTopic_ = topic;
        state_ = payload;
    }
    if (online_)
        sendState();
}

void MosquittoClient::publishEvent(qint64 seq, const QByteArray &topic, const QByteArray &payload)
{
    if (!handle_)
        return;
    // Taken while away too: libmosquitto sends it once connected, after those before it.
    int messageId = 0;
    const int result = publish(handle_, topic, payload, false, &messageId);
    if (result == MOSQ_ERR_SUCCESS || result == MOSQ_ERR_NO_CONN)
        eventOf_[messageId] = seq;
}

std::vector<MosquittoClient::Acknowledgement> MosquittoClient::takeAcknowledged()
{
    std::map<int, bool> messageIds;
    {
        const std::lock_guard lock(acknowledgedMutex_);
        messageIds.swap(acknowledged_);
    }
    std::vector<Acknowledgement> events;
    for (const auto &[messageId, refused] : messageIds) {
        if (const auto found = eventOf_.find(messageId); found != eventOf_.end()) {
            events.push_back({found->second, refused});
            eventOf_.erase(found);
        }
    }
    return events;
}

void MosquittoClient::sendState()
{
    const std::lock_guard lock(stateMutex_);
    if (!stateTopic_.isEmpty())
        publish(handle_, stateTopic_, state_, true);
}

void MosquittoClient::connected(mosquitto *handle, void *client, int result)
{
    auto *self = static_cast<MosquittoClient *>(client);
    self->untrusted_ = false;
    self->online_ = result == 0;
    // libmosquitto reads a 3.1.1 broker's "unacceptable protocol version" as this.
    if (result == MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION)
        self->speaksOnly311_ = true;
    if (isFinalRefusal(result))
        self->refusal_ = result;
    if (!self->online_)
        return;
    if (!self->presenceTopic_.isEmpty())
        publish(handle, self->presenceTopic_, online, true);
    self->sendState();
}

void MosquittoClient::disconnected(mosquitto *, void *client, int)
{
    static_cast<MosquittoClient *>(client)->online_ = false;
}

void MosquittoClient::acknowledged(mosquitto *, void *client, int messageId, int reason,
                                   const mosquitto_property *)
{
    auto *self = static_cast<MosquittoClient *>(client);
    // Success codes (0, or 16 "no matching subscribers") are below 128.
    const bool refused = reason >= MQTT_RC_UNSPECIFIED;
    if (refused)
        self->denial_ = reason;
    {
        const std::lock_guard lock(self->acknowledgedMutex_);
        self->acknowledged_[messageId] = refused;
    }
    if (self->acknowledgedWake_)
        self->acknowledgedWake_();
}
