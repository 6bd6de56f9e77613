#include "IdleViewers.h"

#include <QCoreApplication>
#include <QTcpSocket>

void IdleViewers::open(quint16 port, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, [this, socket] {
            socket->write("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            ++connected_;
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            socket->readAll();
            ++arrivals_;
        });
        socket->connectToHost(QHostAddress::LocalHost, port);
    }
}

void IdleViewers::close()
{
    qDeleteAll(findChildren<QTcpSocket *>());
    moveToThread(QCoreApplication::instance()->thread());
}
