#include "boards/MosquittoClient.h"

#include <QFile>
#include <QFileInfo>

#include <mosquitto.h>

using namespace std::chrono_literals;

namespace {

constexpr int atLeastOnce = 1;
constexpr int keepAliveSeconds = 10;
// How long the loop waits on the socket when nothing is sent; a publish wakes it at once.
constexpr int idleMilliseconds = 1000;
// A broker that comes back is found within a second or so.
constexpr auto retryDelay = 1s;

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

void publish(mosquitto *handle, const QByteArray &topic, const QByteArray &payload)
{
    mosquitto_publish(handle, nullptr, topic.constData(), int(payload.size()), payload.constData(),
                      atLeastOnce, true);
}

// The broker's certificate is checked against these, and its name against the host's; a failed
// check ends the attempt, which is never made again without TLS.
bool requireTls(mosquitto *handle, const QString &authorities)
{
    const QByteArray path = QFile::encodeName(authorities);
    const bool folder = QFileInfo(authorities).isDir();
    return mosquitto_tls_set(handle, folder ? nullptr : path.constData(),
                             folder ? path.constData() : nullptr, nullptr, nullptr,
                             nullptr) == MOSQ_ERR_SUCCESS;
}

} // namespace

MosquittoClient::MosquittoClient()
{
    initialiseLibrary();
    handle_ = mosquitto_new(nullptr, true, this);
    if (!handle_)
        return;
    // Publishing comes from other threads than the loop's.
    mosquitto_threaded_set(handle_, true);
    mosquitto_connect_callback_set(handle_, &MosquittoClient::connected);
    mosquitto_disconnect_callback_set(handle_, &MosquittoClient::disconnected);
}

MosquittoClient::~MosquittoClient()
{
    if (loop_.joinable()) {
        {
            const std::lock_guard lock(stopMutex_);
            stopping_ = true;
        }
        stopRequested_.notify_all();
        // Wakes the loop from its wait on the socket.
        mosquitto_disconnect(handle_);
        loop_.join();
    }
    if (handle_)
        mosquitto_destroy(handle_);
}

bool MosquittoClient::connectTo(const QString &host, int port, const QString &user,
                                const QString &password, const QString &authorities)
{
    if (!handle_ || loop_.joinable() || host.isEmpty() || port < 1 || port > 65535)
        return false;
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    if (!user.isEmpty() &&
        mosquitto_username_pw_set(handle_, userBytes.constData(),
                                  password.isEmpty() ? nullptr : passwordBytes.constData()) !=
            MOSQ_ERR_SUCCESS)
        return false;
    if (!authorities.isEmpty() && !requireTls(handle_, authorities))
        return false;
    loop_ = std::thread(&MosquittoClient::run, this, host.toUtf8(), port);
    return true;
}

// libmosquitto's own loop thread would give up for good on a failed TLS handshake and say nothing;
// this one tells it and tries again, always the same way.
void MosquittoClient::run(const QByteArray &host, int port)
{
    // A name is looked up here, off the frames' thread. An address that does not answer yet is
    // no error: the loop keeps trying it.
    int result = mosquitto_connect_async(handle_, host.constData(), port, keepAliveSeconds);
    while (!stopsWithin(0ms)) {
        if (result == MOSQ_ERR_SUCCESS)
            result = mosquitto_loop(handle_, idleMilliseconds, 1);
        if (result == MOSQ_ERR_SUCCESS)
            continue;
        online_ = false;
        untrusted_ = result == MOSQ_ERR_TLS || result == MOSQ_ERR_TLS_HANDSHAKE;
        if (stopsWithin(retryDelay))
            return;
        result = mosquitto_reconnect_async(handle_);
    }
}

bool MosquittoClient::stopsWithin(std::chrono::milliseconds wait)
{
    std::unique_lock lock(stopMutex_);
    return stopRequested_.wait_for(lock, wait, [this] { return stopping_; });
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

void MosquittoClient::publishEvent(const QByteArray &topic, const QByteArray &payload)
{
    if (online_)
        publish(handle_, topic, payload);
}

void MosquittoClient::sendState()
{
    const std::lock_guard lock(stateMutex_);
    if (!stateTopic_.isEmpty())
        publish(handle_, stateTopic_, state_);
}

void MosquittoClient::connected(mosquitto *, void *client, int result)
{
    auto *self = static_cast<MosquittoClient *>(client);
    self->untrusted_ = false;
    self->online_ = result == 0;
    if (self->online_)
        self->sendState();
}

void MosquittoClient::disconnected(mosquitto *, void *client, int)
{
    static_cast<MosquittoClient *>(client)->online_ = false;
}
