#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <cstring>

SqliteStatement::SqliteStatement(sqlite3 *connection, const char *sql)
    : m_prepared(
          sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr))
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, int value)
{
    sqlite3_bind_int(m_statement, index, value);
}

void SqliteStatement::bind(int index, const QString &value)
{
    // A null pointer would bind SQL NULL, so the empty string is bound as an empty BLOB.
    if (value.isEmpty()) {
        sqlite3_bind_zeroblob(m_statement, index, 0);
        return;
    }
    sqlite3_bind_blob64(m_statement, index, value.utf16(),
                        sizeof(char16_t) * static_cast<sqlite3_uint64>(value.size()),
                        SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bind(int index, const QByteArray &bytes)
{
    sqlite3_bind_blob64(m_statement, index, bytes.isEmpty() ? "" : bytes.constData(),
                        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::run()
{
    const int result = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    return result;
}

int SqliteStatement::step()
{
    return sqlite3_step(m_statement);
}

bool SqliteStatement::isInt(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER;
}

int SqliteStatement::intColumn(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

QString SqliteStatement::stringColumn(int column) const
{
    // SQLite gives no alignment guarantee for BLOBs, so the units are copied byte-wise.
    const void *bytes = sqlite3_column_blob(m_statement, column);
    const auto size = static_cast<qsizetype>(sqlite3_column_bytes(m_statement, column));
    QString value(size / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    if (!value.isEmpty())
        std::memcpy(value.data(), bytes, sizeof(char16_t) * static_cast<size_t>(value.size()));
    return value;
}

qint64 SqliteStatement::int64Column(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QByteArray SqliteStatement::bytesColumn(int column) const
{
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}
