#include "live/LiveConnections.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

void closeNow(QTcpSocket *socket)
{
    socket->abort();
}

// A further address the page listens on; what it accepts joins its keeper's connections.
class ExtraListener : public QTcpServer
{
public:
    explicit ExtraListener(LiveConnections &keeper) : QTcpServer(&keeper), keeper_(keeper) {}

protected:
    void incomingConnection(qintptr descriptor) override { keeper_.accept(descriptor); }

private:
    LiveConnections &keeper_;
};

} // namespace

LiveConnections::LiveConnections(LiveLimits limits, QObject *parent)
    : QTcpServer(parent), limits_(limits)
{
    // Connections beyond the limit wait in the kernel rather than in memory here.
    setMaxPendingConnections(64);
}

LiveConnections::~LiveConnections()
{
    for (const Connection &connection : connections_)
        connection.socket->disconnect(this);
}

bool LiveConnections::listenOn(const QList<QHostAddress> &addresses, quint16 port)
{
    if (addresses.isEmpty() || !listen(addresses.first(), port))
        return false;
    for (const QHostAddress &address : addresses.mid(1)) {
        auto *extra = new ExtraListener(*this);
        extra->setMaxPendingConnections(maxPendingConnections());
        if (!extra->listen(address, serverPort()))
            delete extra;
    }
    return true;
}

void LiveConnections::incomingConnection(qintptr descriptor)
{
    accept(descriptor);
}

void LiveConnections::accept(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    makeRoom();
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket] { closeNow(socket); });
    deadline->start(limits_.requestTime);
    connections_.push_back({socket, deadline});
    // Connected before the HTTP server's own handler, so it sees every byte first.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { countBytes(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        forget(socket);
        socket->deleteLater();
    });
    addPendingConnection(socket);
}

void LiveConnections::makeRoom()
{
    if (openCount() < limits_.connections)
        return;
    // Connections that are not watching are idle or still asking; the oldest of them goes first.
    auto oldest = std::find_if(connections_.begin(), connections_.end(),
                               [](const Connection &connection) { return !connection.watching; });
    if (oldest == connections_.end())
        oldest = connections_.begin();
    QTcpSocket *socket = oldest->socket;
    forget(socket);
    socket->disconnect(this);
    closeNow(socket);
    socket->deleteLater();
}

void LiveConnections::countBytes(QTcpSocket *socket)
{
    const auto connection = find(socket);
    if (connection == connections_.end())
        return;
    // A viewer only listens; a request that grows past the limit is not one this server answers.
    connection->requestBytes += socket->bytesAvailable();
    if (connection->watching || connection->requestBytes > limits_.requestBytes) {
        closeNow(socket);
        return;
    }
    // The request's time runs from its first byte; dripping more bytes does not extend it.
    if (!connection->asking)
        connection->deadline->start(limits_.requestTime);
    connection->asking = true;
    connection->unanswered += socket->peek(socket->bytesAvailable());
    if (readRequestHead(connection->unanswered).form == RequestHead::Form::Malformed)
        refuseMalformed(socket);
}

// Answered here, and its bytes taken, so that the HTTP server never sees the request.
void LiveConnections::refuseMalformed(QTcpSocket *socket)
{
    socket->readAll();
    socket->write("HTTP/1.1 400 Bad Request\r\n"
                  "Content-Type: text/plain; charset=utf-8\r\n"
                  "Content-Length: 12\r\n"
                  "Connection: close\r\n"
                  "\r\n"
                  "Bad request\n");
    socket->disconnectFromHost();
}

RequestHead LiveConnections::requestHandled(QTcpSocket *socket)
{
    const auto connection = find(socket);
    if (connection == connections_.end())
        return {};
    const RequestHead head = readRequestHead(connection->unanswered);
    connection->unanswered.remove(0, head.size);
    connection->requestBytes = connection->unanswered.size();
    connection->asking = !connection->unanswered.isEmpty();
    // Move it to the back: it is now the newest idle connection.
    connections_.splice(connections_.end(), connections_, connection);
    connection->deadline->start(limits_.idleTime);
    return head;
}

void LiveConnections::startWatching(QTcpSocket *socket)
{
    const auto connection = find(socket);
    if (connection == connections_.end())
        return;
    connection->watching = true;
    connection->deadline->stop();
}

bool LiveConnections::isWatching(QTcpSocket *socket) const
{
    const auto connection = find(socket);
    return connection != connections_.end() && connection->watching;
}

bool LiveConnections::keepsUp(QTcpSocket *socket)
{
    if (socket->bytesToWrite() <= limits_.unsentBytes)
        return true;
    closeNow(socket);
    return false;
}

LiveConnections::Connections::iterator LiveConnections::find(QTcpSocket *socket)
{
    return std::find_if(
        connections_.begin(), connections_.end(),
        [socket](const Connection &connection) { return connection.socket == socket; });
}

LiveConnections::Connections::const_iterator LiveConnections::find(QTcpSocket *socket) const
{
    return std::find_if(
        connections_.begin(), connections_.end(),
        [socket](const Connection &connection) { return connection.socket == socket; });
}

void LiveConnections::forget(QTcpSocket *socket)
{
    const auto connection = find(socket);
    if (connection != connections_.end())
        connections_.erase(connection);
}
