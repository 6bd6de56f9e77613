#pragma once

#include "platform/store/JournalBackend.h"

#include <memory>

class SqliteDatabase;

// The journal in the store's SQLite file. Writes wait, in order, for the store's next commit,
// which stores them in the same transaction as the settings; reads see them at once. Without a
// usable file (the store in memory only) the waiting writes are all there is.
class SqliteJournal : public JournalBackend
{
public:
    explicit SqliteJournal(const std::unique_ptr<SqliteDatabase> &database);

    qint64 lastMatchId() const override;
    std::optional<JournalMatch> match(qint64 id) const override;
    std::vector<JournalMatch> matches(int offset, int count) const override;
    qint64 matchCount() const override;
    std::vector<JournalEntry> events(qint64 match) const override;
    std::vector<JournalEntry> waiting() const override;
    std::optional<QVariantMap> snapshot(qint64 match) const override;

    void write(const JournalWrite &change) override;

    // For the store's commit.
    const std::vector<JournalWrite> &pending() const { return m_pending; }
    void committed() { m_pending.clear(); }

private:
    SqliteDatabase *database() const { return m_database.get(); }
    bool listChangesWaiting() const;

    const std::unique_ptr<SqliteDatabase> &m_database;
    std::vector<JournalWrite> m_pending;
};
