// Reading back what a damaged store file still holds, row by row.
#include "platform/store/SqliteDatabase.h"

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
        for (JournalEntry &entry : eventsOf(raw, id)) {
            salvage.journal.emplace_back(std::move(entry));
            ++salvage.events;
        }
        if (std::optional<QVariantMap> kept = snapshotOf(raw, id))
            salvage.journal.emplace_back(JournalSnapshot{id, std::move(*kept)});
    }
    return salvage;
}
