#include "platform/store/SqliteDatabase.h"

#include "platform/store/SqliteChain.h"
#include "platform/store/VariantBlob.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// The log is copied into the file once it holds this many pages, and cut back to this size
// afterwards, so that a small volume that holds the data holds its log too.
constexpr int checkpointFrames = 32;
constexpr int logSizeLimit = 64 * 1024;
// The log's header and each frame's header, in bytes.
constexpr std::int64_t logHeaderBytes = 32;
constexpr std::int64_t frameHeaderBytes = 24;

QString errorOf(sqlite3 *connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

// A write the disk had no room for. SQLite says SQLITE_FULL only for ENOSPC; a quota or a file-size
// limit (EDQUOT, EFBIG) comes as a plain write error, and SQLite keeps no errno to tell it from a
// failing card, for which the scorer could do no more than for a full disk: free some room.
bool isDiskFull(sqlite3 *connection)
{
    const int code = sqlite3_extended_errcode(connection);
    return (code & 0xff) == SQLITE_FULL || code == SQLITE_IOERR_WRITE;
}

QString writeErrorOf(sqlite3 *connection)
{
    return isDiskFull(connection)
               ? QString::fromLatin1(QT_TRANSLATE_NOOP("SavingProblem", "the disk is full"))
               : errorOf(connection);
}

QString logPath(const QString &path)
{
    return path + QStringLiteral("-wal");
}

// The first line PRAGMA quick_check reports: "ok" for a sound file.
int quickCheck(sqlite3 *connection, QString &verdict)
{
    const auto firstLine = [](void *out, int, char **values, char **) {
        auto *line = static_cast<QString *>(out);
        if (line->isEmpty())
            *line = QString::fromUtf8(values[0]);
        return 0;
    };
    return sqlite3_exec(connection, "PRAGMA quick_check", firstLine, &verdict, nullptr);
}

int runAll(sqlite3 *connection, std::initializer_list<const char *> statements)
{
    for (const char *sql : statements) {
        if (const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
            result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

int userVersion(sqlite3 *connection, int &version)
{
    const auto first = [](void *out, int, char **values, char **) {
        *static_cast<int *>(out) = values[0] ? std::atoi(values[0]) : 0;
        return 0;
    };
    return sqlite3_exec(connection, "PRAGMA user_version", first, &version, nullptr);
}

// Each step brings the file from the version before it (its index) to the next, inside one
// transaction with the new user_version. A file of the first release has the settings table only
// and version 0; version 1 added the journal, version 2 the scorer's preferences, apart from the
// match keys so that clearing those leaves them, version 3 the boards' messages that wait for the
// broker (AUTOINCREMENT: a number is never given again, even once its row is gone), and version 4
// the saved teams, each a body of plain values (its roster is small and always read and written
// whole), version 5 the journal's hash chain, whose step then chains the events already kept,
// version 6 the events noted before a match opens (its details), which wait for its first event.
struct Migration
{
    std::initializer_list<const char *> statements;
    int (*then)(sqlite3 *connection) = nullptr;
};

const Migration migrations[] = {
    {{"CREATE TABLE IF NOT EXISTS journal_matches (id INTEGER PRIMARY KEY, state TEXT NOT NULL, "
      "summary BLOB NOT NULL)",
      "CREATE TABLE IF NOT EXISTS journal_events (match INTEGER NOT NULL, seq INTEGER NOT NULL, "
      "kind TEXT NOT NULL, body BLOB NOT NULL, PRIMARY KEY (match, seq)) WITHOUT ROWID",
      "CREATE TABLE IF NOT EXISTS journal_snapshots (match INTEGER PRIMARY KEY, body BLOB NOT "
      "NULL)",
      "PRAGMA user_version = 1"}},
    {{"CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY NOT NULL, value NOT NULL) "
      "WITHOUT ROWID",
      "PRAGMA user_version = 2"}},
    {{"CREATE TABLE IF NOT EXISTS board_outbox (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
      "topic BLOB NOT NULL, payload BLOB NOT NULL)",
      "PRAGMA user_version = 3"}},
    {{"CREATE TABLE IF NOT EXISTS saved_teams (id INTEGER PRIMARY KEY, body BLOB NOT NULL)",
      "PRAGMA user_version = 4"}},
    {{SqliteChain::createTable, "PRAGMA user_version = 5"}, &SqliteChain::chainJournals},
    {{"CREATE TABLE IF NOT EXISTS journal_waiting (seq INTEGER PRIMARY KEY, kind TEXT NOT NULL, "
      "body BLOB NOT NULL)",
      "PRAGMA user_version = 6"}},
};

int migrate(sqlite3 *connection)
{
    int version = 0;
    if (const int read = userVersion(connection, version); read != SQLITE_OK)
        return read;
    for (std::size_t step = static_cast<std::size_t>(std::max(version, 0));
         step < std::size(migrations); ++step) {
        if (const int begun = runAll(connection, {"BEGIN IMMEDIATE"}); begun != SQLITE_OK)
            return begun;
        const Migration &migration = migrations[step];
        int done = runAll(connection, migration.statements);
        if (done == SQLITE_OK && migration.then)
            done = migration.then(connection);
        if (done != SQLITE_OK) {
            runAll(connection, {"ROLLBACK"});
            return done;
        }
        if (const int committed = runAll(connection, {"COMMIT"}); committed != SQLITE_OK)
            return committed;
    }
    return SQLITE_OK;
}

// Switches to WAL and brings the tables up to date.
int setUp(sqlite3 *connection)
{
    // synchronous=NORMAL: in WAL mode a commit then survives the app being killed without an fsync
    // each frame; only a power cut can lose the last commits, and it never corrupts the file.
    const QByteArray sizeLimit = "PRAGMA journal_size_limit = " + QByteArray::number(logSizeLimit);
    if (const int ready = runAll(
            connection,
            {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", sizeLimit.constData(),
             "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, "
             "value NOT NULL) WITHOUT ROWID"});
        ready != SQLITE_OK)
        return ready;
    return migrate(connection);
}

JournalMatch matchRow(const SqliteStatement &row)
{
    return {row.int64Column(0), row.stringColumn(1), fromBlob(row.bytesColumn(2))};
}

} // namespace

void SqliteDatabase::Closer::operator()(sqlite3 *connection) const
{
    sqlite3_close(connection);
}

SqliteDatabase::SqliteDatabase(Connection connection, QString path)
    : m_connection(std::move(connection)), m_begin(m_connection.get(), "BEGIN IMMEDIATE"),
      m_commit(m_connection.get(), "COMMIT"), m_rollback(m_connection.get(), "ROLLBACK"),
      m_clear(m_connection.get(), "DELETE FROM settings"),
      m_store(m_connection.get(), "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      m_putMatch(m_connection.get(),
                 "INSERT INTO journal_matches (id, state, summary) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (id) DO UPDATE SET state = excluded.state, "
                 "summary = excluded.summary"),
      m_appendEvent(
          m_connection.get(),
          "INSERT INTO journal_events (match, seq, kind, body) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT (match, seq) DO UPDATE SET kind = excluded.kind, body = excluded.body"),
      m_putSnapshot(m_connection.get(),
                    "INSERT INTO journal_snapshots (match, body) VALUES (?1, ?2) "
                    "ON CONFLICT (match) DO UPDATE SET body = excluded.body"),
      m_removeMatch(m_connection.get(), "DELETE FROM journal_matches WHERE id = ?1"),
      m_removeEvents(m_connection.get(), "DELETE FROM journal_events WHERE match = ?1"),
      m_removeSnapshot(m_connection.get(), "DELETE FROM journal_snapshots WHERE match = ?1"),
      m_putHash(m_connection.get(), SqliteChain::putSql),
      m_removeHashes(m_connection.get(), SqliteChain::removeSql),
      m_keepWaiting(m_connection.get(),
                    "INSERT INTO journal_waiting (seq, kind, body) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (seq) DO UPDATE SET kind = excluded.kind, body = excluded.body"),
      m_clearWaiting(m_connection.get(), "DELETE FROM journal_waiting"),
      m_putPreference(m_connection.get(), "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      m_putTeam(m_connection.get(), "INSERT INTO saved_teams (id, body) VALUES (?1, ?2) "
                                    "ON CONFLICT (id) DO UPDATE SET body = excluded.body"),
      m_removeTeam(m_connection.get(), "DELETE FROM saved_teams WHERE id = ?1"),
      m_path(std::move(path))
{
    // Replaces SQLite's own automatic checkpoint, which waits for a thousand pages.
    sqlite3_wal_hook(m_connection.get(), &SqliteDatabase::logCommitted, this);
}

SqliteDatabase::~SqliteDatabase() = default;

SqliteDatabase::Opened SqliteDatabase::open(const QString &path)
{
    // Opening a new file in WAL mode writes its header at once, so an empty file was cut short.
    if (const QFileInfo file(path); file.isFile() && file.size() == 0)
        return {nullptr, {}, {}, {}, true, false, QStringLiteral("the file is empty")};

    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (opened != SQLITE_OK)
        return refused(raw, opened);
    // SQLite quietly falls back to reading when it may not write: such a file is read as it is,
    // and never set up or brought up to date.
    const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;

    QString verdict;
    if (const int checked = quickCheck(raw, verdict); checked != SQLITE_OK)
        return refused(raw, checked);
    if (verdict != QLatin1String("ok"))
        return {nullptr, {}, {}, {}, true, false, verdict};

    if (readOnly) {
        int version = 0;
        if (userVersion(raw, version) != SQLITE_OK ||
            version < static_cast<int>(std::size(migrations)))
            return {nullptr, {}, {}, {}, false, true, QStringLiteral("the file is read-only")};
    } else if (const int ready = setUp(raw); ready != SQLITE_OK) {
        return refused(raw, ready);
    }

    Opened result;
    result.readOnly = readOnly;
    result.database.reset(new SqliteDatabase(std::move(connection), path));
    SqliteDatabase &database = *result.database;
    if (const int prepared = database.prepared(); prepared != SQLITE_OK)
        return refused(raw, prepared);
    if (const int read = database.readAll("SELECT key, value FROM settings", result.rows);
        read != SQLITE_DONE)
        return refused(raw, read);
    if (const int read = database.readAll("SELECT key, value FROM preferences", result.preferences);
        read != SQLITE_DONE)
        return refused(raw, read);
    if (const int read = database.readTeams(result.teams); read != SQLITE_DONE)
        return refused(raw, read);
    if (const int remembered = database.rememberFiles(); remembered != SQLITE_OK)
        return refused(raw, remembered);
    return result;
}

int SqliteDatabase::rememberFiles()
{
    const std::optional<FileIdentity> file = FileIdentity::of(m_path);
    if (!file)
        return SQLITE_CANTOPEN;
    m_file = *file;
    m_log = FileIdentity::of(logPath(m_path));
    SqliteStatement pageSize(m_connection.get(), "PRAGMA page_size");
    if (pageSize.prepared() != SQLITE_OK)
        return pageSize.prepared();
    if (const int stepped = pageSize.step(); stepped != SQLITE_ROW)
        return stepped;
    m_pageSize = pageSize.intColumn(0);
    return SQLITE_OK;
}

int SqliteDatabase::logCommitted(void *self, sqlite3 *connection, const char *name, int frames)
{
    auto &database = *static_cast<SqliteDatabase *>(self);
    database.m_logFrames = frames;
    if (frames < checkpointFrames)
        return SQLITE_OK;
    // Passive: a reader elsewhere delays the copy to a later commit rather than this frame. The
    // frames stay in the log until the next write starts it again, so its length still counts
    // them.
    sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

QString SqliteDatabase::displacement() const
{
    if (!isFileAt(m_path))
        return QStringLiteral("it was deleted or replaced");
    if (!m_log)
        return {};
    const std::optional<FileIdentity> log = FileIdentity::of(logPath(m_path));
    if (!log || !log->isSameFile(*m_log))
        return QStringLiteral("its log was deleted or replaced");
    // Shorter than what this connection wrote: cut from outside, and frames not yet in the file may
    // be gone with it.
    const std::int64_t written = logHeaderBytes + m_logFrames * (frameHeaderBytes + m_pageSize);
    if (m_logFrames > 0 && log->size < written)
        return QStringLiteral("its log was cut short");
    return {};
}

bool SqliteDatabase::isFileAt(const QString &path) const
{
    const std::optional<FileIdentity> file = FileIdentity::of(path);
    return file && file->isSameFile(m_file);
}

void SqliteDatabase::skipCheckpointOnClose()
{
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

QString SqliteDatabase::copyInto(const QString &target) const
{
    const auto removeTarget = [&target] {
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(target + suffix);
    };
    removeTarget();
    QString problem = copyPages(target);
    if (!problem.isEmpty())
        removeTarget();
    return problem;
}

QString SqliteDatabase::copyPages(const QString &target) const
{
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(target).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Connection copy(raw);
    if (opened != SQLITE_OK)
        return errorOf(raw);
    sqlite3_backup *backup = sqlite3_backup_init(raw, "main", m_connection.get(), "main");
    if (!backup)
        return errorOf(raw);
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing reports the first error of any step, on the copy's side or on this one's.
    if (const int finished = sqlite3_backup_finish(backup);
        stepped != SQLITE_DONE || finished != SQLITE_OK)
        return isDiskFull(raw)
                   ? QString::fromLatin1(QT_TRANSLATE_NOOP("SavingProblem", "the disk is full"))
                   : QString::fromUtf8(sqlite3_errstr(finished != SQLITE_OK ? finished : stepped));
    QString verdict;
    if (const int checked = quickCheck(raw, verdict); checked != SQLITE_OK)
        return errorOf(raw);
    return verdict == QLatin1String("ok") ? QString() : verdict;
}

SqliteDatabase::Opened SqliteDatabase::refused(sqlite3 *connection, int result)
{
    const int primary = result & 0xff;
    const bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {nullptr, {}, {}, {}, corrupt, false, errorOf(connection)};
}

int SqliteDatabase::prepared() const
{
    for (const SqliteStatement *statement :
         {&m_begin, &m_commit, &m_rollback, &m_clear, &m_store, &m_putMatch, &m_appendEvent,
          &m_putSnapshot, &m_removeMatch, &m_removeEvents, &m_removeSnapshot, &m_putHash,
          &m_removeHashes, &m_keepWaiting, &m_clearWaiting, &m_putPreference, &m_putTeam,
          &m_removeTeam}) {
        if (statement->prepared() != SQLITE_OK)
            return statement->prepared();
    }
    return SQLITE_OK;
}

int SqliteDatabase::readAll(const char *sql, SettingMap &rows)
{
    return readKeyValues(m_connection.get(), sql, rows);
}

int SqliteDatabase::readKeyValues(sqlite3 *connection, const char *sql, SettingMap &rows)
{
    SqliteStatement select(connection, sql);
    if (select.prepared() != SQLITE_OK)
        return select.prepared();
    int result;
    while ((result = select.step()) == SQLITE_ROW) {
        const QString key = select.stringColumn(0);
        if (select.isInt(1))
            rows.insert_or_assign(key, select.intColumn(1));
        else
            rows.insert_or_assign(key, select.stringColumn(1));
    }
    return result;
}

bool SqliteDatabase::write(bool clearFirst, const SettingMap &values,
                           const std::vector<JournalWrite> &journal, const SettingMap &preferences,
                           const std::vector<TeamWrite> &teams)
{
    if (transaction(clearFirst, values, journal, preferences, teams) == SQLITE_DONE)
        return true;
    m_lastError = writeErrorOf(m_connection.get());
    // A failed BEGIN leaves no transaction to roll back.
    if (!sqlite3_get_autocommit(m_connection.get()))
        m_rollback.run();
    return false;
}

int SqliteDatabase::transaction(bool clearFirst, const SettingMap &values,
                                const std::vector<JournalWrite> &journal,
                                const SettingMap &preferences, const std::vector<TeamWrite> &teams)
{
    if (const int begun = m_begin.run(); begun != SQLITE_DONE)
        return begun;
    if (clearFirst) {
        if (const int cleared = m_clear.run(); cleared != SQLITE_DONE)
            return cleared;
    }
    for (const auto &[key, value] : values) {
        if (const int stored = storeValue(m_store, key, value); stored != SQLITE_DONE)
            return stored;
    }
    for (const auto &[name, value] : preferences) {
        if (const int stored = storeValue(m_putPreference, name, value); stored != SQLITE_DONE)
            return stored;
    }
    for (const JournalWrite &change : journal) {
        if (const int written = writeJournal(change); written != SQLITE_DONE)
            return written;
    }
    for (const TeamWrite &change : teams) {
        if (const int written = writeTeam(change); written != SQLITE_DONE)
            return written;
    }
    return m_commit.run();
}

int SqliteDatabase::writeTeam(const TeamWrite &change)
{
    if (!change.body) {
        m_removeTeam.bind(1, change.id);
        return m_removeTeam.run();
    }
    m_putTeam.bind(1, change.id);
    m_putTeam.bind(2, toBlob(*change.body));
    return m_putTeam.run();
}

int SqliteDatabase::readTeams(TeamRows &rows)
{
    SqliteStatement select(m_connection.get(), "SELECT id, body FROM saved_teams ORDER BY id");
    if (select.prepared() != SQLITE_OK)
        return select.prepared();
    int result;
    while ((result = select.step()) == SQLITE_ROW)
        rows.insert_or_assign(select.int64Column(0), fromBlob(select.bytesColumn(1)));
    return result;
}

int SqliteDatabase::storeValue(SqliteStatement &statement, const QString &key,
                               const SettingValue &value)
{
    statement.bind(1, key);
    std::visit([&statement](const auto &held) { statement.bind(2, held); }, value);
    return statement.run();
}

int SqliteDatabase::writeJournal(const JournalWrite &change)
{
    if (const auto *row = std::get_if<JournalMatch>(&change)) {
        m_putMatch.bind(1, row->id);
        m_putMatch.bind(2, row->state);
        m_putMatch.bind(3, toBlob(row->summary));
        return m_putMatch.run();
    }
    if (const auto *entry = std::get_if<JournalEntry>(&change); entry && entry->match == 0) {
        m_keepWaiting.bind(1, entry->seq);
        m_keepWaiting.bind(2, entry->kind);
        m_keepWaiting.bind(3, toBlob(entry->body));
        return m_keepWaiting.run();
    }
    if (const auto *entry = std::get_if<JournalEntry>(&change)) {
        m_appendEvent.bind(1, entry->match);
        m_appendEvent.bind(2, entry->seq);
        m_appendEvent.bind(3, entry->kind);
        m_appendEvent.bind(4, toBlob(entry->body));
        if (const int appended = m_appendEvent.run();
            appended != SQLITE_DONE || entry->hash.isEmpty())
            return appended;
        return SqliteChain::putHash(m_putHash, *entry);
    }
    if (const auto *kept = std::get_if<JournalSnapshot>(&change)) {
        m_putSnapshot.bind(1, kept->match);
        m_putSnapshot.bind(2, toBlob(kept->snapshot));
        return m_putSnapshot.run();
    }
    const qint64 match = std::get<JournalRemoval>(change).match;
    if (match == 0)
        return m_clearWaiting.run();
    for (SqliteStatement *removal :
         {&m_removeMatch, &m_removeEvents, &m_removeSnapshot, &m_removeHashes}) {
        removal->bind(1, match);
        if (const int removed = removal->run(); removed != SQLITE_DONE)
            return removed;
    }
    return SQLITE_DONE;
}

qint64 SqliteDatabase::lastMatchId() const
{
    SqliteStatement select(m_connection.get(), "SELECT max(id) FROM journal_matches");
    return select.step() == SQLITE_ROW ? select.int64Column(0) : 0;
}

std::optional<JournalMatch> SqliteDatabase::readMatch(qint64 id) const
{
    return matchOf(m_connection.get(), id);
}

std::optional<JournalMatch> SqliteDatabase::matchOf(sqlite3 *connection, qint64 id)
{
    SqliteStatement select(connection,
                           "SELECT id, state, summary FROM journal_matches WHERE id = ?1");
    select.bind(1, id);
    if (select.step() != SQLITE_ROW)
        return std::nullopt;
    return matchRow(select);
}

std::vector<JournalMatch> SqliteDatabase::readMatches(int offset, int count) const
{
    SqliteStatement select(m_connection.get(), "SELECT id, state, summary FROM journal_matches "
                                               "ORDER BY id DESC LIMIT ?1 OFFSET ?2");
    select.bind(1, count);
    select.bind(2, offset);
    std::vector<JournalMatch> rows;
    while (select.step() == SQLITE_ROW)
        rows.push_back(matchRow(select));
    return rows;
}

qint64 SqliteDatabase::matchCount() const
{
    SqliteStatement select(m_connection.get(), "SELECT count(*) FROM journal_matches");
    return select.step() == SQLITE_ROW ? select.int64Column(0) : 0;
}

std::vector<JournalEntry> SqliteDatabase::readEvents(qint64 match) const
{
    std::vector<JournalEntry> events = eventsOf(m_connection.get(), match);
    SqliteChain::attachHashes(m_connection.get(), match, events);
    return events;
}

std::vector<JournalEntry> SqliteDatabase::eventsOf(sqlite3 *connection, qint64 match)
{
    SqliteStatement select(
        connection, "SELECT seq, kind, body FROM journal_events WHERE match = ?1 ORDER BY seq");
    select.bind(1, match);
    std::vector<JournalEntry> entries;
    while (select.step() == SQLITE_ROW)
        entries.push_back(
            {match, select.intColumn(0), select.stringColumn(1), fromBlob(select.bytesColumn(2))});
    return entries;
}

std::vector<JournalEntry> SqliteDatabase::readWaiting() const
{
    SqliteStatement select(m_connection.get(),
                           "SELECT seq, kind, body FROM journal_waiting ORDER BY seq");
    std::vector<JournalEntry> entries;
    while (select.step() == SQLITE_ROW)
        entries.push_back(
            {0, select.intColumn(0), select.stringColumn(1), fromBlob(select.bytesColumn(2))});
    return entries;
}

std::optional<QVariantMap> SqliteDatabase::readSnapshot(qint64 match) const
{
    return snapshotOf(m_connection.get(), match);
}

std::optional<QVariantMap> SqliteDatabase::snapshotOf(sqlite3 *connection, qint64 match)
{
    SqliteStatement select(connection, "SELECT body FROM journal_snapshots WHERE match = ?1");
    select.bind(1, match);
    if (select.step() != SQLITE_ROW)
        return std::nullopt;
    return fromBlob(select.bytesColumn(0));
}

std::vector<BoardMessage> SqliteDatabase::readBoardMessages() const
{
    SqliteStatement select(m_connection.get(),
                           "SELECT seq, topic, payload FROM board_outbox ORDER BY seq");
    std::vector<BoardMessage> messages;
    while (select.step() == SQLITE_ROW)
        messages.push_back({select.int64Column(0), select.bytesColumn(1), select.bytesColumn(2)});
    return messages;
}

qint64 SqliteDatabase::lastBoardSeq() const
{
    SqliteStatement select(m_connection.get(),
                           "SELECT seq FROM sqlite_sequence WHERE name = 'board_outbox'");
    return select.step() == SQLITE_ROW ? select.int64Column(0) : 0;
}

bool SqliteDatabase::putBoardMessage(const BoardMessage &message)
{
    SqliteStatement insert(m_connection.get(),
                           "INSERT OR REPLACE INTO board_outbox (seq, topic, payload) "
                           "VALUES (?1, ?2, ?3)");
    insert.bind(1, message.seq);
    insert.bind(2, message.topic);
    insert.bind(3, message.payload);
    return insert.run() == SQLITE_DONE;
}

bool SqliteDatabase::removeBoardMessages(qint64 first, qint64 last)
{
    SqliteStatement removal(m_connection.get(),
                            "DELETE FROM board_outbox WHERE seq BETWEEN ?1 AND ?2");
    removal.bind(1, first);
    removal.bind(2, last);
    return removal.run() == SQLITE_DONE;
}
