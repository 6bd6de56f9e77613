#include "live/LiveServer.h"

#include "live/LiveConnections.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace {

using Status = QHttpServerResponder::StatusCode;

struct Page
{
    const char *path;
    const char *resource;
    const char *type;
};

// Every path the server knows; anything else is not found.
constexpr Page pages[] = {
    {"/", ":/live/index.html", "text/html; charset=utf-8"},
    {"/overlay", ":/live/overlay.html", "text/html; charset=utf-8"},
    {"/live.css", ":/live/live.css", "text/css; charset=utf-8"},
    {"/overlay.css", ":/live/overlay.css", "text/css; charset=utf-8"},
    {"/live.js", ":/live/live.js", "text/javascript; charset=utf-8"},
};
const QString eventsPath = QStringLiteral("/events");
const QString snapshotPath = QStringLiteral("/api/match");

const Page *pageAt(const QString &path)
{
    for (const Page &page : pages) {
        if (path == QLatin1String(page.path))
            return &page;
    }
    return nullptr;
}

QByteArray resource(const char *name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages load nothing from elsewhere and cannot be framed by another site.
void answer(QHttpServerResponder &&responder, const QByteArray &body, const QByteArray &type,
            Status status = Status::Ok)
{
    responder.write(body,
                    {{"Content-Type", type},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Content-Security-Policy", "default-src 'self'; frame-ancestors *"}},
                    status);
}

} // namespace

LiveServer::LiveServer(LiveLimits limits, QObject *parent)
    : QAbstractHttpServer(parent), connections_(new LiveConnections(limits, this))
{
    keepAlive_.setInterval(limits.keepAlive);
    // A coarse timer may fire up to 5 % early; the keep-alive never comes before its interval.
    keepAlive_.setTimerType(Qt::PreciseTimer);
    connect(&keepAlive_, &QTimer::timeout, this, &LiveServer::keepViewersAlive);
}

quint16 LiveServer::listenOn(const QHostAddress &address, quint16 port)
{
    if (!connections_->listen(address, port))
        return 0;
    bind(connections_);
    return connections_->serverPort();
}

bool LiveServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // A viewer's stream carries nothing from the viewer.
    if (connections_->isWatching(socket)) {
        socket->abort();
        return true;
    }
    connections_->requestHandled(socket);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write({{"Allow", "GET"}}, Status::MethodNotAllowed);
        return true;
    }
    // The path exactly as sent, so that no decoding can turn it into another one.
    const QString path = request.url().path(QUrl::FullyEncoded);
    if (path == eventsPath) {
        startStream(socket);
        return true;
    }
    if (path == snapshotPath) {
        answer(std::move(responder), snapshot_, "application/json");
        return true;
    }
    if (const Page *page = pageAt(path)) {
        answer(std::move(responder), resource(page->resource), page->type);
        return true;
    }
    answer(std::move(responder), "Not found\n", "text/plain; charset=utf-8", Status::NotFound);
    return true;
}

void LiveServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(Status::NotFound);
}

void LiveServer::startStream(QTcpSocket *socket)
{
    connections_->startWatching(socket);
    // The response has no end: its head is written once and each event follows it.
    socket->write("HTTP/1.1 200 OK\r\n"
                  "Content-Type: text/event-stream\r\n"
                  "Cache-Control: no-store\r\n"
                  "X-Content-Type-Options: nosniff\r\n"
                  "\r\n");
    viewers_.append(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] {
        viewers_.removeOne(socket);
        if (viewers_.isEmpty())
            keepAlive_.stop();
    });
    if (!keepAlive_.isActive())
        keepAlive_.start();
    sendEvent(socket);
}

bool LiveServer::sendEvent(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState || !connections_->keepsUp(socket))
        return false;
    socket->write("data: " + snapshot_ + "\n\n");
    return true;
}

void LiveServer::publish(const QByteArray &snapshot)
{
    snapshot_ = snapshot;
    // A copy: a viewer that is dropped leaves the list.
    for (QTcpSocket *viewer : QList(viewers_))
        sendEvent(viewer);
    if (!viewers_.isEmpty())
        keepAlive_.start();
}

void LiveServer::keepViewersAlive()
{
    // A comment line: every EventSource reads past it.
    for (QTcpSocket *viewer : QList(viewers_)) {
        if (viewer->state() == QAbstractSocket::ConnectedState && connections_->keepsUp(viewer))
            viewer->write(": keep-alive\n\n");
    }
}

int LiveServer::viewerCount() const
{
    return static_cast<int>(viewers_.size());
}
