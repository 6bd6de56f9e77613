#include "tests/live/LiveClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

Viewer::Viewer(quint16 port)
{
    socket_.connectToHost(QHostAddress::LocalHost, port);
    socket_.write("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n");
}

QJsonObject Viewer::latest()
{
    received_ += socket_.readAll();
    // The last whole event that carries data: a keep-alive comment may follow it.
    QJsonObject latest;
    for (qsizetype start = 0, end = 0; (end = received_.indexOf("\n\n", start)) >= 0;
         start = end + 2) {
        // The first event follows the response's head.
        const QByteArray event = received_.mid(start, end - start);
        if (const qsizetype data = event.indexOf("data: "); data >= 0)
            latest = QJsonDocument::fromJson(event.mid(data + 6)).object();
    }
    return latest;
}

Exchange exchange(quint16 port, const QByteArray &request, std::chrono::milliseconds wait)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    Exchange result;
    waitFor(
        [&] {
            result.answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        wait);
    result.answer += socket.readAll();
    result.closed = socket.state() == QAbstractSocket::UnconnectedState;
    return result;
}

int statusOf(const QByteArray &answer)
{
    if (!answer.startsWith("HTTP/1.1 "))
        return 0;
    return answer.mid(9, 3).toInt();
}
