#include "boards/MosquittoClient.h"

#include <mosquitto.h>

namespace {

constexpr int atLeastOnce = 1;
constexpr int keepAliveSeconds = 10;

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

} // namespace

MosquittoClient::MosquittoClient()
{
    initialiseLibrary();
    handle_ = mosquitto_new(nullptr, true, this);
    if (!handle_)
        return;
    mosquitto_connect_callback_set(handle_, &MosquittoClient::connected);
    mosquitto_disconnect_callback_set(handle_, &MosquittoClient::disconnected);
    // A broker that comes back is found within two seconds.
    mosquitto_reconnect_delay_set(handle_, 1, 2, false);
}

MosquittoClient::~MosquittoClient()
{
    if (!handle_)
        return;
    if (looping_) {
        mosquitto_disconnect(handle_);
        mosquitto_loop_stop(handle_, false);
    }
    mosquitto_destroy(handle_);
}

bool MosquittoClient::connectTo(const QString &host, int port, const QString &user,
                                const QString &password)
{
    if (!handle_ || looping_ || host.isEmpty() || port < 1 || port > 65535)
        return false;
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    if (!user.isEmpty() &&
        mosquitto_username_pw_set(handle_, userBytes.constData(),
                                  password.isEmpty() ? nullptr : passwordBytes.constData()) !=
            MOSQ_ERR_SUCCESS)
        return false;
    // An address that does not answer yet is no error: the loop keeps trying it.
    const int result =
        mosquitto_connect_async(handle_, host.toUtf8().constData(), port, keepAliveSeconds);
    if (result != MOSQ_ERR_SUCCESS && result != MOSQ_ERR_ERRNO)
        return false;
    looping_ = mosquitto_loop_start(handle_) == MOSQ_ERR_SUCCESS;
    return looping_;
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
    self->online_ = result == 0;
    if (self->online_)
        self->sendState();
}

void MosquittoClient::disconnected(mosquitto *, void *client, int)
{
    static_cast<MosquittoClient *>(client)->online_ = false;
}
