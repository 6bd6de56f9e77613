#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <deque>

class QTcpSocket;

// Between the court and the broker on loopback, a relay that keeps every byte the court sends, one
// record a connection: what an eavesdropper on the court's network would read.
class Relay
{
public:
    explicit Relay(quint16 brokerPort);
    ~Relay();

    quint16 port() const { return server_.serverPort(); }
    QList<QByteArray> sent() const;

private:
    struct Link
    {
        QTcpSocket *court = nullptr;
        QTcpSocket *broker = nullptr;
        QByteArray sent;
        qsizetype forwarded = 0;
    };
    void accept();
    static void forward(Link &link);

    quint16 brokerPort_;
    QTcpServer server_;
    std::deque<Link> links_;
};
