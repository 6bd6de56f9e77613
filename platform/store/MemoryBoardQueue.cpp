#include "platform/store/MemoryBoardQueue.h"

#include <algorithm>

MemoryBoardQueue::MemoryBoardQueue(std::vector<BoardMessage> messages, qint64 lastSeq)
    : m_messages(std::move(messages)), m_lastSeq(lastSeq)
{
    for (const BoardMessage &message : m_messages)
        m_lastSeq = std::max(m_lastSeq, message.seq);
}

qint64 MemoryBoardQueue::append(const QByteArray &topic, const QByteArray &payload)
{
    m_messages.push_back({++m_lastSeq, topic, payload});
    return m_lastSeq;
}

void MemoryBoardQueue::remove(qint64 seq)
{
    std::erase_if(m_messages, [seq](const BoardMessage &message) { return message.seq == seq; });
}

void MemoryBoardQueue::removeOldest(std::size_t count)
{
    m_messages.erase(m_messages.begin(),
                     m_messages.begin() + std::ptrdiff_t(std::min(count, m_messages.size())));
}
