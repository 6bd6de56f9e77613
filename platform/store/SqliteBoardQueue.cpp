#include "platform/store/SqliteBoardQueue.h"

#include "platform/store/SqliteDatabase.h"

namespace {

MemoryBoardQueue loaded(const SqliteDatabase *database)
{
    if (!database)
        return MemoryBoardQueue();
    return MemoryBoardQueue(database->readBoardMessages(), database->lastBoardSeq());
}

} // namespace

SqliteBoardQueue::SqliteBoardQueue(const std::unique_ptr<SqliteDatabase> &database)
    : m_database(database), m_memory(loaded(database.get()))
{
}

qint64 SqliteBoardQueue::append(const QByteArray &topic, const QByteArray &payload)
{
    const qint64 seq = m_memory.append(topic, payload);
    if (m_database)
        m_database->putBoardMessage({seq, topic, payload});
    return seq;
}

void SqliteBoardQueue::remove(qint64 seq)
{
    m_memory.remove(seq);
    if (m_database)
        m_database->removeBoardMessages(seq, seq);
}

void SqliteBoardQueue::removeOldest(std::size_t count)
{
    const std::vector<BoardMessage> &messages = m_memory.messages();
    if (count == 0 || messages.empty())
        return;
    const qint64 last = messages[std::min(count, messages.size()) - 1].seq;
    m_memory.removeOldest(count);
    if (m_database)
        m_database->removeBoardMessages(0, last);
}
