#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A Mosquitto broker of the test's own on a free loopback port, stopped with the test.
class Broker
{
public:
    Broker();
    ~Broker();

    bool start();
    void stop();
    quint16 port() const { return port_; }
    // The message retained under the topic, empty when there is none.
    QByteArray retained(const QString &topic) const;

private:
    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess process_;
};
