#include "platform/store/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <initializer_list>

namespace {

QString errorOf(sqlite3 *connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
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
    for (const char *sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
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

SqliteDatabase::SqliteDatabase(Connection connection)
    : m_connection(std::move(connection)), m_begin(m_connection.get(), "BEGIN IMMEDIATE"),
      m_commit(m_connection.get(), "COMMIT"), m_rollback(m_connection.get(), "ROLLBACK"),
      m_clear(m_connection.get(), "DELETE FROM settings"),
      m_store(m_connection.get(), "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
{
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
    result.database.reset(new SqliteDatabase(std::move(connection)));
    SqliteDatabase &database = *result.database;
    if (const int prepared = database.prepared(); prepared != SQLITE_OK)
        return refused(raw, prepared);
    if (const int read = database.readAll(result.rows); read != SQLITE_DONE)
        return refused(raw, read);
    return result;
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
    m_lastError = errorOf(m_connection.get());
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
