#pragma once

#include "platform/store/JournalEntry.h"
#include "platform/store/MemorySettings.h"
#include "platform/store/SqliteStatement.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

// An open, checked settings file and the statements the store runs against it for its whole life.
class SqliteDatabase
{
public:
    struct Opened
    {
        std::unique_ptr<SqliteDatabase> database; // null when the file cannot be used
        MemorySettings rows;                      // everything the file held
        bool corrupt = false;                     // the file is damaged, not merely out of reach
        QString problem;                          // why the file cannot be used
    };

    // Opens the file, creating it when missing, checks it and reads every row.
    static Opened open(const QString &path);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Stores values in one transaction, after emptying the table when clearFirst is set. Nothing
    // is changed when it fails; lastError() then tells why. It never waits for a lock held
    // elsewhere: failing at once lets the caller retry next frame instead of stalling this one.
    // The journal's changes go in the same transaction, after the settings.
    bool write(bool clearFirst, const SettingMap &values, const std::vector<JournalWrite> &journal = {});
    QString lastError() const { return m_lastError; }

    // The journal's rows, read when asked for; a row that cannot be read is left out.
    qint64 lastMatchId() const;
    std::optional<JournalMatch> readMatch(qint64 id) const;
    std::vector<JournalMatch> readMatches(int limit) const; // newest first
    std::vector<JournalEntry> readEvents(qint64 match) const;
    std::optional<QVariantMap> readSnapshot(qint64 match) const;

private:
    struct Closer
    {
        void operator()(sqlite3 *connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    explicit SqliteDatabase(Connection connection);
    static Opened refused(sqlite3 *connection, int result);
    int prepared() const;
    int readAll(MemorySettings &rows);
    int transaction(bool clearFirst, const SettingMap &values, const std::vector<JournalWrite> &journal);
    int writeJournal(const JournalWrite &change);

    // Declared first so that it is closed after every statement is finalized.
    Connection m_connection;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_clear;
    SqliteStatement m_store;
    SqliteStatement m_putMatch;
    SqliteStatement m_appendEvent;
    SqliteStatement m_putSnapshot;
    SqliteStatement m_removeMatch;
    SqliteStatement m_removeEvents;
    SqliteStatement m_removeSnapshot;
    QString m_lastError;
};
