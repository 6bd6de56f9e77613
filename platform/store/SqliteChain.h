#pragma once

#include "platform/store/JournalEntry.h"

#include <vector>

struct sqlite3;
class SqliteStatement;

// The journal's hash chain in the store's file: a table of its own beside the events
// (journal_hashes: match, seq, hash, and whether the hash was given later, to an event journaled
// before the chain existed).
namespace SqliteChain {

inline constexpr const char *createTable =
    "CREATE TABLE IF NOT EXISTS journal_hashes (match INTEGER NOT NULL, seq INTEGER NOT NULL, "
    "hash BLOB NOT NULL, late INTEGER NOT NULL, PRIMARY KEY (match, seq)) WITHOUT ROWID";
inline constexpr const char *putSql =
    "INSERT INTO journal_hashes (match, seq, hash, late) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (match, seq) DO UPDATE SET hash = excluded.hash, late = excluded.late";
inline constexpr const char *removeSql = "DELETE FROM journal_hashes WHERE match = ?1";

// Every match's events that have no hash get theirs, chained and marked as given later.
int chainJournals(sqlite3 *connection);
// The events' hashes as the file holds them; nothing when it holds none (a file from before the
// chain, read as it is).
void attachHashes(sqlite3 *connection, qint64 match, std::vector<JournalEntry> &events);
// Binds and runs putSql for the entry.
int putHash(SqliteStatement &statement, const JournalEntry &entry);

} // namespace SqliteChain
