#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct mosquitto;

// One connection to an MQTT broker through libmosquitto, run on a thread of its own: it connects in
// the background, reconnects by itself, and sends the latest state again on every connection, so
// that a broker that was away holds the court's last state once it is back. With a presence topic,
// the broker holds "online" there while the court is connected and "offline" (the court's last
// will, or its goodbye) once it is not.
class MosquittoClient
{
public:
    MosquittoClient();
    ~MosquittoClient();
    MosquittoClient(const MosquittoClient &) = delete;
    MosquittoClient &operator=(const MosquittoClient &) = delete;

    // Called on the client's thread when the broker has acknowledged events; set before connecting.
    void onAcknowledged(std::function<void()> wake) { acknowledgedWake_ = std::move(wake); }

    // False when libmosquitto refuses the settings; otherwise it keeps trying, until the broker
    // refuses the login. With authorities (a certificate file or a folder of them), only over TLS
    // to a broker whose certificate they vouch for and that names the host; never in plain text.
    bool connectTo(const QString &host, int port, const QString &user, const QString &password,
                   const QString &authorities = {}, const QByteArray &presenceTopic = {});
    // Retained, at least once; the state is kept to be sent again after a reconnect.
    void publishState(const QByteArray &topic, const QByteArray &payload);
    // Not retained, at least once, in the order given: libmosquitto keeps each until the broker
    // acknowledges it, across reconnects. Only from one thread.
    void publishEvent(qint64 seq, const QByteArray &topic, const QByteArray &payload);
    struct Acknowledgement
    {
        qint64 seq;
        // The broker answered that it takes nothing from this login there (MQTT 5's reason).
        bool refused;
    };
    // The events the broker acknowledged since the last call; from publishEvent's thread.
    std::vector<Acknowledgement> takeAcknowledged();
    // Ends the connection and its thread, after "offline" on the presence topic when connected;
    // what the broker acknowledged until then can still be taken.
    void close();
    bool isOnline() const { return online_; }
    // The last attempt's TLS handshake failed: the broker is not trusted, or speaks no TLS there.
    bool isUntrusted() const { return untrusted_; }
    // The broker's refusal of the connection (MQTT's CONNACK return code, MQTT 5's or 3.1.1's)
    // that ended the tries; 0 while none has.
    int refusal() const { return refusal_; }
    // The reason the broker gave (MQTT 5's) for not taking a message of this login's; 0 while it
    // took every one.
    int denial() const { return denial_; }

private:
    static void connected(mosquitto *handle, void *client, int result);
    static void disconnected(mosquitto *handle, void *client, int result);
    static void acknowledged(mosquitto *handle, void *client, int messageId, int reason,
                             const struct mqtt5__property *properties);
    void run(const QByteArray &host, int port);
    // Whether the client is stopping, after waiting a while for it.
    bool stopsWithin(std::chrono::milliseconds wait);
    void waitUntilStopped();
    void sendState();
    void sayGoodbye();

    mosquitto *handle_ = nullptr;
    std::thread loop_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
    std::atomic<bool> online_ = false;
    std::atomic<bool> untrusted_ = false;
    std::atomic<int> refusal_ = 0;
    std::atomic<int> denial_ = 0;
    // MQTT 5 first; a broker that speaks only 3.1.1 says so, and gets that from then on.
    std::atomic<bool> speaksOnly311_ = false;
    bool asks311_ = false;
    QByteArray presenceTopic_;
    std::mutex stateMutex_;
    QByteArray stateTopic_;
    QByteArray state_;
    std::function<void()> acknowledgedWake_;
    // Message ids the broker acknowledged, from the client's thread; and which event each id is,
    // kept by publishEvent's thread.
    std::mutex acknowledgedMutex_;
    std::map<int, bool> acknowledged_;
    std::map<int, qint64> eventOf_;
};
