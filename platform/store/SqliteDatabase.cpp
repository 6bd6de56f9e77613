#include "platform/store/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <initializer_list>

namespace {

// The log is copied into the file once it holds this many pages, and cut back to this size
// afterwards, so that a small volume that holds the data holds its log too.
constexpr int checkpointFrames = 16;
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
    return isDiskFull(connection) ? QStringLiteral("the disk is full") : errorOf(connection);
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

// Switches to WAL and makes sure the table exists.
int setUp(sqlite3 *connection)
{
    // synchronous=NORMAL: in WAL mode a commit then survives the app being killed without an fsync
    // each frame; only a power cut can lose the last commits, and it never corrupts the file.
    const QByteArray sizeLimit = "PRAGMA journal_size_limit = " + QByteArray::number(logSizeLimit);
    for (const char *sql :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", sizeLimit.constData(),
          "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, "
          "value NOT NULL) WITHOUT ROWID"}) {
        if (const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
            result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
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
        return {nullptr, {}, true, QStringLiteral("the file is empty")};

    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (opened != SQLITE_OK)
        return refused(raw, opened);
    // SQLite quietly falls back to reading when it may not write; a store it cannot save to is no
    // better than memory.
    if (sqlite3_db_readonly(raw, "main") == 1)
        return {nullptr, {}, false, QStringLiteral("the file is read-only")};

    QString verdict;
    if (const int checked = quickCheck(raw, verdict); checked != SQLITE_OK)
        return refused(raw, checked);
    if (verdict != QLatin1String("ok"))
        return {nullptr, {}, true, verdict};

    if (const int ready = setUp(raw); ready != SQLITE_OK)
        return refused(raw, ready);

    Opened result;
    result.database.reset(new SqliteDatabase(std::move(connection), path));
    SqliteDatabase &database = *result.database;
    if (const int prepared = database.prepared(); prepared != SQLITE_OK)
        return refused(raw, prepared);
    if (const int read = database.readAll(result.rows); read != SQLITE_DONE)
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
    database.m_uncheckpointedFrames = frames;
    if (frames < checkpointFrames)
        return SQLITE_OK;
    int logged = 0;
    int copied = 0;
    // Passive: a reader elsewhere delays the copy to a later commit rather than this frame.
    if (sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) ==
            SQLITE_OK &&
        copied == logged)
        database.m_uncheckpointedFrames = 0;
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
    const std::int64_t committed =
        logHeaderBytes + m_uncheckpointedFrames * (frameHeaderBytes + m_pageSize);
    if (m_uncheckpointedFrames > 0 && log->size < committed)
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

SqliteDatabase::Opened SqliteDatabase::refused(sqlite3 *connection, int result)
{
    const int primary = result & 0xff;
    const bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {nullptr, {}, corrupt, errorOf(connection)};
}

int SqliteDatabase::prepared() const
{
    for (const SqliteStatement *statement :
         {&m_begin, &m_commit, &m_rollback, &m_clear, &m_store}) {
        if (statement->prepared() != SQLITE_OK)
            return statement->prepared();
    }
    return SQLITE_OK;
}

int SqliteDatabase::readAll(MemorySettings &rows)
{
    SqliteStatement select(m_connection.get(), "SELECT key, value FROM settings");
    if (select.prepared() != SQLITE_OK)
        return select.prepared();
    int result;
    while ((result = select.step()) == SQLITE_ROW) {
        const QString key = select.stringColumn(0);
        if (select.isInt(1))
            rows.setInt(key, select.intColumn(1));
        else
            rows.setString(key, select.stringColumn(1));
    }
    return result;
}

bool SqliteDatabase::write(bool clearFirst, const SettingMap &values)
{
    if (transaction(clearFirst, values) == SQLITE_DONE)
        return true;
    m_lastError = writeErrorOf(m_connection.get());
    // A failed BEGIN leaves no transaction to roll back.
    if (!sqlite3_get_autocommit(m_connection.get()))
        m_rollback.run();
    return false;
}

int SqliteDatabase::transaction(bool clearFirst, const SettingMap &values)
{
    if (const int begun = m_begin.run(); begun != SQLITE_DONE)
        return begun;
    if (clearFirst) {
        if (const int cleared = m_clear.run(); cleared != SQLITE_DONE)
            return cleared;
    }
    for (const auto &[key, value] : values) {
        m_store.bind(1, key);
        std::visit([this](const auto &held) { m_store.bind(2, held); }, value);
        if (const int stored = m_store.run(); stored != SQLITE_DONE)
            return stored;
    }
    return m_commit.run();
}
