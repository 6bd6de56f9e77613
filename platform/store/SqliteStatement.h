#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized with the object.
//
// Strings are bound as BLOBs of their UTF-16 code units (native byte order, little-endian on every
// target) rather than as TEXT: SQLite converts TEXT through UTF-8, which replaces lone surrogates,
// so only the raw units give every QString back exactly. Integers are bound as INTEGER, which
// keeps the two types apart in the same column.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *connection, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // SQLITE_OK when the statement could be prepared.
    int prepared() const { return m_prepared; }

    void bind(int index, int value);
    void bind(int index, const QString &value);
    void bind(int index, qint64 value);
    void bind(int index, const QByteArray &bytes);

    // Steps a statement that yields no rows and readies it for the next run; the step's result.
    int run();
    // Steps through the result rows: SQLITE_ROW while there is one.
    int step();

    bool isInt(int column) const;
    int intColumn(int column) const;
    QString stringColumn(int column) const;
    qint64 int64Column(int column) const;
    QByteArray bytesColumn(int column) const;
    // Readies a statement that yielded rows for its next run.
    void reset();

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_prepared;
};
