#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

// A message for the tournament boards that the broker has not acknowledged yet.
struct BoardMessage
{
    // Increasing, never given twice by one store, so that a board can tell a message sent again.
    qint64 seq = 0;
    QByteArray topic;
    QByteArray payload;
};

// The boards' messages that wait for the broker, oldest first: in memory for tests, or in the
// store's file, apart from the match keys, so that an outage's points outlive the app.
class BoardQueue
{
public:
    virtual ~BoardQueue() = default;

    virtual const std::vector<BoardMessage> &messages() const = 0;
    // Adds it at the end; its number.
    virtual qint64 append(const QByteArray &topic, const QByteArray &payload) = 0;
    virtual void remove(qint64 seq) = 0;
    virtual void removeOldest(std::size_t count) = 0;
};
