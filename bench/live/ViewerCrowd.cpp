#include "bench/live/ViewerCrowd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

void ViewerCrowd::open(quint16 port, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *socket = new QTcpSocket(this);
        const std::size_t viewer = sockets_.size();
        sockets_.push_back(socket);
        buffers_.emplace_back();
        latest_.push_back(-1);
        connect(socket, &QTcpSocket::connected, this, [this, socket] {
            socket->write("GET /events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            const std::lock_guard lock(mutex_);
            ++connected_;
        });
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, viewer] { read(socket, viewer); });
        socket->connectToHost(QHostAddress::LocalHost, port);
    }
}

void ViewerCrowd::read(QTcpSocket *socket, std::size_t viewer)
{
    const auto now = Clock::now();
    QByteArray &buffer = buffers_[viewer];
    buffer += socket->readAll();
    qsizetype end = 0;
    while ((end = buffer.indexOf("\n\n")) >= 0) {
        const QByteArray event = buffer.left(end);
        buffer.remove(0, end + 2);
        const qsizetype data = event.indexOf("data: ");
        // A sign of life carries no snapshot.
        if (data < 0 || event.startsWith("event: "))
            continue;
        const int score = QJsonDocument::fromJson(event.mid(data + 6))
                              .object()["teams"]
                              .toArray()[0]
                              .toObject()["score"]
                              .toInt();
        if (score == latest_[viewer])
            continue;
        latest_[viewer] = score;
        const std::lock_guard lock(mutex_);
        arrivals_.push_back({score, now});
    }
}

int ViewerCrowd::connected() const
{
    const std::lock_guard lock(mutex_);
    return connected_;
}

int ViewerCrowd::arrivalsOf(int score) const
{
    const std::lock_guard lock(mutex_);
    return int(std::count_if(arrivals_.begin(), arrivals_.end(),
                             [score](const Arrival &arrival) { return arrival.score == score; }));
}

std::vector<ViewerCrowd::Arrival> ViewerCrowd::arrivals() const
{
    const std::lock_guard lock(mutex_);
    return arrivals_;
}
