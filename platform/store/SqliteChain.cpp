#include "platform/store/SqliteChain.h"

#include "platform/store/JournalChain.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/VariantBlob.h"

#include <sqlite3.h>

#include <map>

namespace SqliteChain {

void attachHashes(sqlite3 *connection, qint64 match, std::vector<JournalEntry> &events)
{
    SqliteStatement select(connection, "SELECT seq, hash, late FROM journal_hashes "
                                       "WHERE match = ?1 ORDER BY seq");
    if (select.prepared() != SQLITE_OK)
        return;
    select.bind(1, match);
    std::map<int, std::pair<QByteArray, bool>> hashes;
    while (select.step() == SQLITE_ROW)
        hashes.emplace(select.intColumn(0),
                       std::pair{select.bytesColumn(1), select.intColumn(2) != 0});
    for (JournalEntry &entry : events) {
        if (const auto found = hashes.find(entry.seq); found != hashes.end())
            std::tie(entry.hash, entry.chainedLater) = found->second;
    }
}

int putHash(SqliteStatement &statement, const JournalEntry &entry)
{
    statement.bind(1, entry.match);
    statement.bind(2, entry.seq);
    statement.bind(3, entry.hash);
    statement.bind(4, entry.chainedLater ? 1 : 0);
    return statement.run();
}

int chainJournals(sqlite3 *connection)
{
    std::vector<qint64> matches;
    {
        SqliteStatement select(connection,
                               "SELECT DISTINCT match FROM journal_events ORDER BY match");
        int stepped;
        while ((stepped = select.step()) == SQLITE_ROW)
            matches.push_back(select.int64Column(0));
        if (stepped != SQLITE_DONE)
            return stepped;
    }
    SqliteStatement put(connection, putSql);
    if (put.prepared() != SQLITE_OK)
        return put.prepared();
    for (const qint64 match : matches) {
        std::vector<JournalEntry> entries = SqliteDatabase::eventsOf(connection, match);
        attachHashes(connection, match, entries);
        JournalChain::chainUnchained(entries);
        for (const JournalEntry &entry : entries) {
            if (!entry.chainedLater)
                continue;
            if (const int stored = putHash(put, entry); stored != SQLITE_DONE)
                return stored;
        }
    }
    return SQLITE_OK;
}

} // namespace SqliteChain
