#pragma once

#include "platform/store/BoardQueue.h"

// The boards' queue in memory only: the driver's without a store, and the read side of the
// store's own.
class MemoryBoardQueue : public BoardQueue
{
public:
    explicit MemoryBoardQueue(std::vector<BoardMessage> messages = {}, qint64 lastSeq = 0);

    const std::vector<BoardMessage> &messages() const override { return m_messages; }
    qint64 append(const QByteArray &topic, const QByteArray &payload) override;
    void remove(qint64 seq) override;
    void removeOldest(std::size_t count) override;

private:
    std::vector<BoardMessage> m_messages;
    qint64 m_lastSeq;
};
