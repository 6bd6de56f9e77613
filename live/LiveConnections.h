#pragma once

#include "live/LiveLimits.h"
#include "live/RequestHead.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>

#include <list>

class QTcpSocket;
class QTimer;

// The listening sockets of the live page and the keeper of their connections: at most the set
// number are open (the oldest idle one makes room first), a request must arrive whole, small, soon
// and well formed (else it is answered 400 and closed), an idle connection is closed after a while,
// and a viewer that stops reading is dropped. It reads only the head of each request, which the
// HTTP server then parses.
class LiveConnections : public QTcpServer
{
    Q_OBJECT

public:
    explicit LiveConnections(LiveLimits limits, QObject *parent = nullptr);
    ~LiveConnections() override;

    // Listens on the first address, and on the same port on each of the others as far as it can;
    // false when the first could not be had.
    bool listenOn(const QList<QHostAddress> &addresses, quint16 port);
    // Takes a connection that one of its sockets accepted.
    void accept(qintptr descriptor);

    // A whole request came in on the socket: its clock and byte count start again. Its head.
    RequestHead requestHandled(QTcpSocket *socket);
    // The socket now receives pushed updates and is no longer timed.
    void startWatching(QTcpSocket *socket);
    bool isWatching(QTcpSocket *socket) const;
    // Drops a viewer whose unsent updates have grown past the limit; false when it was dropped.
    bool keepsUp(QTcpSocket *socket);
    int openCount() const { return static_cast<int>(connections_.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection
    {
        QTcpSocket *socket;
        QTimer *deadline;
        qint64 requestBytes = 0;
        // What has come in of the requests not yet answered.
        QByteArray unanswered = {};
        // Bytes of a request have come in and it is not yet whole.
        bool asking = false;
        bool watching = false;
    };
    using Connections = std::list<Connection>;

    Connections::iterator find(QTcpSocket *socket);
    Connections::const_iterator find(QTcpSocket *socket) const;
    void makeRoom();
    void countBytes(QTcpSocket *socket);
    void refuseMalformed(QTcpSocket *socket);
    void forget(QTcpSocket *socket);

    LiveLimits limits_;
    // Oldest first.
    Connections connections_;
};
