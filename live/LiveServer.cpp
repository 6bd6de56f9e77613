#include "live/LiveServer.h"

#include "live/LiveConnections.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

#include <utility>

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
    {"/overlay.js", ":/live/overlay.js", "text/javascript; charset=utf-8"},
    {"/texts.js", ":/live/texts.js", "text/javascript; charset=utf-8"},
    {"/players.js", ":/live/players.js", "text/javascript; charset=utf-8"},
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

// How an answer goes: to a HEAD its head only, and with the connection ended after it when the
// client asked for that.
struct Manner
{
    bool headOnly = false;
    bool closing = false;
};

// A body whose length is known, or the event stream's, which has none.
enum class Length { Known, Unknown };

// The pages load nothing from elsewhere and cannot be framed by another site.
void answer(QHttpServerResponder &responder, Manner manner, const QByteArray &body,
            const QByteArray &type, Status status = Status::Ok,
            std::pair<QByteArray, QByteArray> extra = {}, Length length = Length::Known)
{
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Content-Security-Policy", "default-src 'self'; frame-ancestors *");
    if (!extra.first.isEmpty())
        responder.writeHeader(extra.first, extra.second);
    if (length == Length::Known)
        responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    if (manner.closing)
        responder.writeHeader("Connection", "close");
    responder.writeBody(manner.headOnly ? QByteArray() : body);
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

quint16 LiveServer::listenOn(const QList<QHostAddress> &addresses, quint16 port)
{
    if (!connections_->listenOn(addresses, port))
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
    const RequestHead head = connections_->requestHandled(socket);
    const auto method = request.method();
    const Manner manner{method == QHttpServerRequest::Method::Head, head.closeAfterAnswer};
    QHttpServerResponder responder = makeResponder(request, socket);
    // The path exactly as sent, so that no decoding can turn it into another one.
    const QString path = request.url().path(QUrl::FullyEncoded);
    const Page *page = pageAt(path);
    const bool reads =
        method == QHttpServerRequest::Method::Get || method == QHttpServerRequest::Method::Head;
    if (reads && path == eventsPath && !manner.headOnly) {
        startStream(socket);
        return true;
    }
    if (!reads)
        answer(responder, manner, {}, "text/plain; charset=utf-8", Status::MethodNotAllowed,
               {"Allow", "GET, HEAD"});
    else if (path == eventsPath)
        answer(responder, manner, {}, "text/event-stream", Status::Ok, {}, Length::Unknown);
    else if (path == snapshotPath)
        answer(responder, manner, snapshot_, "application/json");
    else if (page)
        answer(responder, manner, resource(page->resource), page->type);
    else
        answer(responder, manner, "Not found\n", "text/plain; charset=utf-8", Status::NotFound);
    if (manner.closing)
        socket->disconnectFromHost();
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
                  "\r\n"
                  // A viewer whose stream broke tries again soon, not after the browser's own wait.
                  "retry: 2000\n\n");
    viewers_.append(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] {
        viewers_.removeOne(socket);
        if (viewers_.isEmpty())
            keepAlive_.stop();
    });
    if (!keepAlive_.isActive())
        keepAlive_.start();
    send(socket, "data: " + snapshot_ + "\n\n");
}

void LiveServer::send(QTcpSocket *socket, const QByteArray &event)
{
    if (socket->state() == QAbstractSocket::ConnectedState && connections_->keepsUp(socket))
        socket->write(event);
}

// A page that hears nothing for a while tells its viewers the scorer is offline; a quiet match is
// not that.
void LiveServer::keepViewersAlive()
{
    for (QTcpSocket *viewer : QList(viewers_))
        send(viewer, "event: alive\ndata: alive\n\n");
}

void LiveServer::publish(const QByteArray &snapshot)
{
    snapshot_ = snapshot;
    // A copy: a viewer that is dropped leaves the list.
    for (QTcpSocket *viewer : QList(viewers_))
        send(viewer, "data: " + snapshot_ + "\n\n");
    if (!viewers_.isEmpty())
        keepAlive_.start();
}

int LiveServer::viewerCount() const
{
    return static_cast<int>(viewers_.size());
}
