#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct mosquitto;

// One connection to an MQTT broker through libmosquitto, run on a thread of its own: it connects in
// the background, reconnects by itself, and sends the latest state again on every connection, so
// that a broker that was away holds the court's last state once it is back.
class MosquittoClient
{
public:
    MosquittoClient();
    ~MosquittoClient();
    MosquittoClient(const MosquittoClient &) = delete;
    MosquittoClient &operator=(const MosquittoClient &) = delete;

    // False when libmosquitto refuses the settings; otherwise it keeps trying. With authorities (a
    // certificate file or a folder of them), only over TLS to a broker whose certificate they
    // vouch for and that names the host; never in plain text.
    bool connectTo(const QString &host, int port, const QString &user, const QString &password,
                   const QString &authorities = {});
    // Retained, at least once; the state is kept to be sent again after a reconnect.
    void publishState(const QByteArray &topic, const QByteArray &payload);
    void publishEvent(const QByteArray &topic, const QByteArray &payload);
    bool isOnline() const { return online_; }
    // The last attempt's TLS handshake failed: the broker is not trusted, or speaks no TLS there.
    bool isUntrusted() const { return untrusted_; }

private:
    static void connected(mosquitto *handle, void *client, int result);
    static void disconnected(mosquitto *handle, void *client, int result);
    void run(const QByteArray &host, int port);
    // Whether the client is stopping, after waiting a while for it.
    bool stopsWithin(std::chrono::milliseconds wait);
    void sendState();

    mosquitto *handle_ = nullptr;
    std::thread loop_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
    std::atomic<bool> online_ = false;
    std::atomic<bool> untrusted_ = false;
    std::mutex stateMutex_;
    QByteArray stateTopic_;
    QByteArray state_;
};
