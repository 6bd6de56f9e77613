#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

// The one ordered record that every fake writes to: what the app asked of its platform. A file
// written on a worker thread is recorded from there, hence the lock.
class EventRecorder
{
public:
    void record(QJsonObject event)
    {
        const QMutexLocker lock(&mutex_);
        events_.append(std::move(event));
    }
    QJsonArray take()
    {
        const QMutexLocker lock(&mutex_);
        return std::exchange(events_, {});
    }
    QJsonArray events() const
    {
        const QMutexLocker lock(&mutex_);
        return events_;
    }

private:
    mutable QMutex mutex_;
    QJsonArray events_;
};
