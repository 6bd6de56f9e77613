#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

struct mosquitto;

// One connection to an MQTT broker through libmosquitto, run on libmosquitto's own thread: it
// connects in the background, reconnects by itself, and sends the latest state again on every
// connection, so that a broker that was away holds the court's last state once it is back.
class MosquittoClient
{
public:
    MosquittoClient();
    ~MosquittoClient();
    MosquittoClient(const MosquittoClient &) = delete;
    MosquittoClient &operator=(const MosquittoClient &) = delete;

    // False when libmosquitto refuses the settings; otherwise it keeps trying.
    bool connectTo(const QString &host, int port, const QString &user, const QString &password);
    // Retained, at least once; the state is kept to be sent again after a reconnect.
    void publishState(const QByteArray &topic, const QByteArray &payload);
    void publishEvent(const QByteArray &topic, const QByteArray &payload);
    bool isOnline() const { return online_; }

private:
    static void connected(mosquitto *handle, void *client, int result);
    static void disconnected(mosquitto *handle, void *client, int result);
    void sendState();

    mosquitto *handle_ = nullptr;
    bool looping_ = false;
    std::atomic<bool> online_ = false;
    std::mutex stateMutex_;
    QByteArray stateTopic_;
    QByteArray state_;
};
