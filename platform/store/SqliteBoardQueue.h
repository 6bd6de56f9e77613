#pragma once

#include "platform/store/MemoryBoardQueue.h"

#include <memory>

class SqliteDatabase;

// The boards' queue in the store's SQLite file, in a table of its own. Each change is written at
// once, in a transaction of its own, as messages come one a point; reads come from memory, which
// also holds what the file could not take.
class SqliteBoardQueue : public BoardQueue
{
public:
    explicit SqliteBoardQueue(const std::unique_ptr<SqliteDatabase> &database);

    const std::vector<BoardMessage> &messages() const override { return m_memory.messages(); }
    qint64 append(const QByteArray &topic, const QByteArray &payload) override;
    void remove(qint64 seq) override;
    void removeOldest(std::size_t count) override;

private:
    const std::unique_ptr<SqliteDatabase> &m_database;
    MemoryBoardQueue m_memory;
};
