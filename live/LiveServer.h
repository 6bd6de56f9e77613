#pragma once

#include "live/LiveLimits.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QTimer>

class LiveConnections;

// The live page's HTTP server. It answers GET (and HEAD) of its own few paths from the app's
// resources and the latest match snapshot, and pushes every new snapshot to the viewers of /events
// as Server-Sent Events. Nothing a viewer sends reaches the match: there is no path that writes.
// Between updates the viewers cost nothing but an `alive` event after each quiet keep-alive
// interval, which tells a quiet match from a scorer gone, keeps their connections open through
// the routers on the way and finds those that are gone.
class LiveServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit LiveServer(LiveLimits limits, QObject *parent = nullptr);

    // The port it listens on at the first address (and, as far as it can, the others), 0 when it
    // could not listen.
    quint16 listenOn(const QList<QHostAddress> &addresses, quint16 port);
    // The latest snapshot as JSON text, sent to every viewer now and to each new one first.
    void publish(const QByteArray &snapshot);
    int viewerCount() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void startStream(QTcpSocket *socket);
    void send(QTcpSocket *socket, const QByteArray &event);
    void keepViewersAlive();

    LiveConnections *connections_;
    QByteArray snapshot_;
    QList<QTcpSocket *> viewers_;
    // Runs only while there are viewers, and starts again with every update.
    QTimer keepAlive_;
};
