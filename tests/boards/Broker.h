#pragma once

#include "tests/boards/Certificates.h"

#include <QProcess>
#include <QTemporaryDir>

#include <vector>

// A court's login on the board's broker, and the court it may publish as.
struct CourtLogin
{
    QString user;
    QString password;
    QString court;
};

// A Mosquitto broker of the test's own on a free loopback port, stopped with the test; with a
// certificate, also a TLS listener on a second port. With courts' logins, it is the broker that
// scripts/board sets up, on loopback, with a plain listener for viewers beside the page's.
class Broker
{
public:
    explicit Broker(const BrokerCertificate &tls = {});
    explicit Broker(const std::vector<CourtLogin> &courts);
    ~Broker();

    // Before start: this broker also carries every court's topics of the broker on that loopback
    // port, through a bridge of its own to it, as a second broker of a tournament would.
    void bridgeFrom(quint16 port);
    bool start();
    void stop();
    // Where courts publish, and where viewers read (the same port without logins).
    quint16 port() const { return port_; }
    quint16 viewerPort() const { return viewerPort_; }
    quint16 tlsPort() const { return tlsPort_; }
    // The message retained under the topic, empty when there is none.
    QByteArray retained(const QString &topic) const;

private:
    QTemporaryDir folder_;
    quint16 port_ = 0;
    quint16 viewerPort_ = 0;
    quint16 tlsPort_ = 0;
    QProcess process_;
};

// A viewer subscribed to a topic at least once, from the moment it is ready; each message as it
// came, live or retained.
class Subscription
{
public:
    struct Message
    {
        QByteArray topic;
        bool retained = false;
        QByteArray payload;
    };

    Subscription(quint16 port, const QString &topic);
    ~Subscription();
    // Whether the broker confirmed the subscription within a few seconds.
    bool isReady();
    std::vector<Message> messages();

private:
    void read();

    QProcess process_;
    QByteArray output_;
    std::vector<Message> messages_;
    bool ready_ = false;
};
