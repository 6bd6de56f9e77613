#include "tests/boards/Relay.h"

#include <QTcpSocket>

Relay::Relay(quint16 brokerPort) : brokerPort_(brokerPort)
{
    server_.listen(QHostAddress::LocalHost, 0);
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

// The sockets go with the server; nothing they say as they close reaches the links.
Relay::~Relay()
{
    for (const Link &link : links_) {
        QObject::disconnect(link.court, nullptr, nullptr, nullptr);
        QObject::disconnect(link.broker, nullptr, nullptr, nullptr);
    }
}

QList<QByteArray> Relay::sent() const
{
    QList<QByteArray> records;
    for (const Link &link : links_)
        records.append(link.sent);
    return records;
}

void Relay::accept()
{
    while (QTcpSocket *court = server_.nextPendingConnection()) {
        Link &link = links_.emplace_back();
        link.court = court;
        link.broker = new QTcpSocket(court);
        link.broker->connectToHost(QHostAddress::LocalHost, brokerPort_);
        QObject::connect(court, &QTcpSocket::readyRead, court, [&link] {
            link.sent += link.court->readAll();
            forward(link);
        });
        QObject::connect(link.broker, &QTcpSocket::connected, court, [&link] { forward(link); });
        QObject::connect(link.broker, &QTcpSocket::readyRead, court,
                         [&link] { link.court->write(link.broker->readAll()); });
        QObject::connect(link.broker, &QTcpSocket::disconnected, court,
                         [&link] { link.court->disconnectFromHost(); });
        QObject::connect(court, &QTcpSocket::disconnected, court,
                         [&link] { link.broker->disconnectFromHost(); });
    }
}

void Relay::forward(Link &link)
{
    if (link.broker->state() != QAbstractSocket::ConnectedState)
        return;
    link.broker->write(link.sent.mid(link.forwarded));
    link.forwarded = link.sent.size();
}

void Relay::cut()
{
    server_.close();
    for (const Link &link : links_) {
        link.court->abort();
        link.broker->abort();
    }
}

bool Relay::mend()
{
    return server_.listen(QHostAddress::LocalHost, port_);
}
