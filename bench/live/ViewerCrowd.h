#pragma once

#include "bench/support/LiveFigures.h"

#include <QObject>

#include <chrono>
#include <mutex>
#include <vector>

class QTcpSocket;

// Viewers of the live page's pushed updates, on a thread of their own as they would be on their
// own phones; each records when each team-1 score first reached it.
class ViewerCrowd : public QObject
{
    Q_OBJECT

public:
    using Clock = LiveClock;
    using Arrival = LiveArrival;

    Q_INVOKABLE void open(quint16 port, int count);
    int connected() const;
    // Arrivals of that score so far.
    int arrivalsOf(int score) const;
    std::vector<Arrival> arrivals() const;

private:
    void read(QTcpSocket *socket, std::size_t viewer);

    mutable std::mutex mutex_;
    std::vector<QTcpSocket *> sockets_;
    std::vector<QByteArray> buffers_;
    std::vector<int> latest_;
    std::vector<Arrival> arrivals_;
    int connected_ = 0;
};
