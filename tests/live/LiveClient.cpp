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
    // The last whole snapshot; a sign of life between them carries none.
    qsizetype start = received_.lastIndexOf("data: {");
    qsizetype end = start < 0 ? -1 : received_.indexOf("\n\n", start);
    if (end < 0 && start > 0) {
        start = received_.lastIndexOf("data: {", start - 1);
        end = start < 0 ? -1 : received_.indexOf("\n\n", start);
    }
    if (end < 0)
        return {};
    return QJsonDocument::fromJson(received_.mid(start + 6, end - start - 6)).object();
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
