#pragma once

#include <QObject>

#include <atomic>

// Viewers of the live page's pushed updates that only listen, on a thread of their own as they
// would be on their own phones; they count what reaches them.
class IdleViewers : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void open(quint16 port, int count);
    // On their thread: the sockets go, and the viewers move to the application's thread.
    void close();
    int connected() const { return connected_; }
    // Reads that brought bytes, over every viewer, since they opened.
    int arrivals() const { return arrivals_; }

private:
    std::atomic<int> connected_ = 0;
    std::atomic<int> arrivals_ = 0;
};
