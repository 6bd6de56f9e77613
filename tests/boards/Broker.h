#pragma once

#include "tests/boards/Certificates.h"

#include <QProcess>
#include <QTemporaryDir>

// A Mosquitto broker of the test's own on a free loopback port, stopped with the test; with a
// certificate, also a TLS listener on a second port.
class Broker
{
public:
    explicit Broker(const BrokerCertificate &tls = {});
    ~Broker();

    // Before start: this broker also carries every court's topics of the broker on that loopback
    // port, through a bridge of its own to it, as a second broker of a tournament would.
    void bridgeFrom(quint16 port);
    bool start();
    void stop();
    quint16 port() const { return port_; }
    quint16 tlsPort() const { return tlsPort_; }
    // The message retained under the topic, empty when there is none.
    QByteArray retained(const QString &topic) const;

private:
    QTemporaryDir folder_;
    quint16 port_ = 0;
    quint16 tlsPort_ = 0;
    QProcess process_;
};
