#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QTcpSocket>

#include <chrono>
#include <functional>

// Runs the event loop until the condition holds or the time is up; whether it holds.
bool waitFor(const std::function<bool()> &condition,
             std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// A viewer of the live page's pushed updates on a loopback port.
class Viewer
{
public:
    explicit Viewer(quint16 port);
    // The last snapshot pushed so far; empty before the first.
    QJsonObject latest();
    bool isOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket *socket() { return &socket_; }

private:
    QTcpSocket socket_;
    QByteArray received_;
};

// What a server did with bytes sent on a fresh connection: its answer so far, and whether it had
// closed the connection by the end of the wait.
struct Exchange
{
    QByteArray answer;
    bool closed = false;
};
Exchange exchange(quint16 port, const QByteArray &request,
                  std::chrono::milliseconds wait = std::chrono::milliseconds(1500));

// The HTTP status of an answer, 0 when there is none.
int statusOf(const QByteArray &answer);
