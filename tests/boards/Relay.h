#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <deque>

class QTcpSocket;

// Between the court and the broker on loopback, a relay that keeps every byte the court sends, one
// record a connection: what an eavesdropper on the court's network would read. It can also cut
// the court's network.
class Relay
{
public:
    explicit Relay(quint16 brokerPort);
    ~Relay();

    quint16 port() const { return port_; }
    QList<QByteArray> sent() const;
    // How many connections the court opened.
    qsizetype connections() const { return qsizetype(links_.size()); }
    // The network gone: every connection is dropped without a word, and none is taken, until
    // mended.
    void cut();
    bool mend();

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
    quint16 port_ = 0;
    std::deque<Link> links_;
};
