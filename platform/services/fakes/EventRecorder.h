#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

// The one ordered record that every fake writes to: what the app asked of its platform.
class EventRecorder
{
public:
    void record(QJsonObject event) { events_.append(std::move(event)); }
    QJsonArray take() { return std::exchange(events_, {}); }
    QJsonArray events() const { return events_; }

private:
    QJsonArray events_;
};
