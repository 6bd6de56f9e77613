// Reading back what a damaged store file still holds, row by row.
#include "platform/store/SqliteDatabase.h"

#include "platform/store/JournalChain.h"
#include "platform/store/SqliteChain.h"
#include "platform/store/VariantBlob.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The tables salvage() reads on their own terms (each match's events one by one); the copy of
// every other table passes them over.
const std::set<QString> tablesReadOnTheirOwn{
    QStringLiteral("settings"), QStringLiteral("preferences"), QStringLiteral("journal_matches"),
    QStringLiteral("journal_events"), QStringLiteral("journal_snapshots")};

struct ConnectionCloser
{
    void operator()(sqlite3 *connection) const { sqlite3_close(connection); }
};
struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A copy of the damaged file and its log in a temporary folder, open to read: opening the file
// itself would make its journals anew or fold them in, and the damaged file is kept as it was
// found. Null when no copy could be made or opened.
class ScratchCopy
{
public:
    explicit ScratchCopy(const QString &path)
    {
        const QString copy = m_folder.filePath(QStringLiteral("salvage.sqlite"));
        if (!m_folder.isValid() || !QFile::copy(path, copy))
            return;
        QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
        sqlite3 *raw = nullptr;
        const int opened = sqlite3_open_v2(QFile::encodeName(copy).constData(), &raw,
                                           SQLITE_OPEN_READWRITE, nullptr);
        m_connection.reset(raw);
        if (opened != SQLITE_OK)
            m_connection.reset();
    }
    sqlite3 *connection() const { return m_connection.get(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<sqlite3, ConnectionCloser> m_connection;
};

Statement prepare(sqlite3 *connection, const QByteArray &sql)
{
    sqlite3_stmt *raw = nullptr;
    sqlite3_prepare_v2(connection, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
    return Statement(raw);
}

QString textColumn(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(
        reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
}

// The names a query gives in its first column, with `argument` bound to its parameter if any.
QStringList namesOf(sqlite3 *connection, const char *sql, const QString &argument = {})
{
    QStringList names;
    const Statement select = prepare(connection, sql);
    if (!select)
        return names;
    const QByteArray bound = argument.toUtf8();
    if (!argument.isEmpty())
        sqlite3_bind_text(select.get(), 1, bound.constData(), static_cast<int>(bound.size()),
                          SQLITE_STATIC);
    while (sqlite3_step(select.get()) == SQLITE_ROW)
        names.append(textColumn(select.get(), 0));
    return names;
}

QStringList tablesOf(sqlite3 *connection)
{
    return namesOf(connection, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                               "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
}

QStringList columnsOf(sqlite3 *connection, const QString &table)
{
    return namesOf(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", table);
}

// An identifier as SQL quotes it. The names come from the new file's own schema; quoting keeps
// even a strange one a name.
QByteArray quoted(const QString &name)
{
    QByteArray text = name.toUtf8();
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

// Copies the rows of one table that still read, in their order, each value as it is stored; a
// row the new file already holds stays. Returns how many were copied.
int copyRows(sqlite3 *damaged, sqlite3 *fresh, const QString &table, const QStringList &columns)
{
    QByteArray names;
    QByteArray places;
    for (qsizetype column = 0; column < columns.size(); ++column) {
        names += (column ? ", " : "") + quoted(columns[column]);
        places += (column ? ", ?" : "?");
    }
    const Statement select = prepare(damaged, "SELECT " + names + " FROM " + quoted(table));
    const Statement insert = prepare(fresh, "INSERT OR IGNORE INTO " + quoted(table) + " (" +
                                                names + ") VALUES (" + places + ")");
    if (!select || !insert)
        return 0;
    int copied = 0;
    // A scan stops at the first page that no longer reads: the rows before it are kept.
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            sqlite3_bind_value(insert.get(), column + 1,
                               sqlite3_column_value(select.get(), column));
        if (sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_changes(fresh) > 0)
            ++copied;
        sqlite3_reset(insert.get());
    }
    return copied;
}

// An AUTOINCREMENT table never gives a number again that the damaged file gave: the new file's
// count starts past the old one's.
void keepNumbersGiven(sqlite3 *damaged, sqlite3 *fresh, const QStringList &tables)
{
    const Statement select = prepare(damaged, "SELECT name, seq FROM sqlite_sequence");
    // The new file has no count of its own for a table no row came into.
    const Statement update =
        prepare(fresh, "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
    const Statement insert =
        prepare(fresh, "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE NOT EXISTS "
                       "(SELECT 1 FROM sqlite_sequence WHERE name = ?1)");
    if (!select || !update || !insert)
        return;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        if (!tables.contains(textColumn(select.get(), 0)))
            continue;
        for (sqlite3_stmt *statement : {update.get(), insert.get()}) {
            sqlite3_bind_value(statement, 1, sqlite3_column_value(select.get(), 0));
            sqlite3_bind_value(statement, 2, sqlite3_column_value(select.get(), 1));
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
    }
}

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
    const ScratchCopy copy(path);
    sqlite3 *raw = copy.connection();
    if (!raw)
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

std::map<QString, int> SqliteDatabase::keepRowsOf(const QString &damagedPath)
{
    std::map<QString, int> kept;
    const ScratchCopy copy(damagedPath);
    sqlite3 *damaged = copy.connection();
    sqlite3 *fresh = m_connection.get();
    if (!damaged || sqlite3_exec(fresh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return kept;
    const QStringList oldTables = tablesOf(damaged);
    QStringList copied;
    for (const QString &table : tablesOf(fresh)) {
        if (tablesReadOnTheirOwn.contains(table) || !oldTables.contains(table))
            continue;
        // The columns both files have, named as the new file's schema names them.
        const QStringList oldColumns = columnsOf(damaged, table);
        QStringList columns;
        for (const QString &column : columnsOf(fresh, table)) {
            if (oldColumns.contains(column))
                columns.append(column);
        }
        if (columns.isEmpty())
            continue;
        if (const int rows = copyRows(damaged, fresh, table, columns); rows > 0)
            kept.emplace(table, rows);
        copied.append(table);
    }
    keepNumbersGiven(damaged, fresh, copied);
    if (sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
        return {};
    }
    return kept;
}

TeamRows SqliteDatabase::savedTeams()
{
    TeamRows rows;
    readTeams(rows);
    return rows;
}
