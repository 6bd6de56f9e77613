// Reading back what a damaged store file still holds, row by row.
#include "platform/store/SqliteDatabase.h"

#include "platform/store/JournalChain.h"
#include "platform/store/SqliteChain.h"
#include "platform/store/VariantBlob.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <set>

namespace {

// Every match id the file still names, from its matches and from its events, so that events
// whose match's row is lost are kept too.
std::set<qint64> matchIds(sqlite3 *connection)
{
    std::set<qint64> ids;
    for (const char *sql : {"SELECT id FROM journal_matches ORDER BY id",
                            "SELECT DISTINCT match FROM journal_events ORDER BY match"}) {
        SqliteStatement select(connection, sql);
        while (select.step() == SQLITE_ROW)
            ids.insert(select.int64Column(0));
    }
    return ids;
}

// The highest event number of a match, as far as its rows still read; 0 when none does.
int lastEventOf(sqlite3 *connection, qint64 match)
{
    SqliteStatement select(connection, "SELECT max(seq) FROM journal_events WHERE match = ?1");
    select.bind(1, match);
    return select.step() == SQLITE_ROW ? select.intColumn(0) : 0;
}

std::optional<JournalEntry> eventAt(sqlite3 *connection, qint64 match, int seq)
{
    SqliteStatement select(connection,
                           "SELECT kind, body FROM journal_events WHERE match = ?1 AND seq = ?2");
    select.bind(1, match);
    select.bind(2, seq);
    if (select.step() != SQLITE_ROW)
        return std::nullopt;
    return JournalEntry{match, seq, select.stringColumn(0), fromBlob(select.bytesColumn(1))};
}

} // namespace

SqliteDatabase::Salvage SqliteDatabase::salvage(const QString &path)
{
    Salvage salvage;
    // Read from a copy: opening the file itself would make its journals anew or fold them in, and
    // the damaged file is kept as it was found.
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("salvage.sqlite"));
    if (!scratch.isValid() || !QFile::copy(path, copy))
        return salvage;
    QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
    sqlite3 *raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(copy).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Connection connection(raw);
    if (opened != SQLITE_OK)
        return salvage;
    readKeyValues(raw, "SELECT key, value FROM settings", salvage.rows);
    readKeyValues(raw, "SELECT key, value FROM preferences", salvage.preferences);
    for (const qint64 id : matchIds(raw)) {
        salvage.journal.emplace_back(
            matchOf(raw, id).value_or(JournalMatch{id, JournalState::abandoned, {}}));
        ++salvage.matches;
        // A scan stops at the first page that no longer reads; the events past it are looked up
        // one by one, each by its own path through the table.
        std::vector<JournalEntry> events = eventsOf(raw, id);
        const int lastEvent = lastEventOf(raw, id);
        for (int seq = events.empty() ? 1 : events.back().seq + 1; seq <= lastEvent; ++seq) {
            if (std::optional<JournalEntry> entry = eventAt(raw, id, seq))
                events.push_back(std::move(*entry));
        }
        // Their hashes as far as they read; an event without one is chained anew, and says so.
        SqliteChain::attachHashes(raw, id, events);
        JournalChain::chainUnchained(events);
        for (JournalEntry &entry : events) {
            salvage.journal.emplace_back(std::move(entry));
            ++salvage.events;
        }
        if (std::optional<QVariantMap> kept = snapshotOf(raw, id))
            salvage.journal.emplace_back(JournalSnapshot{id, std::move(*kept)});
    }
    return salvage;
}
