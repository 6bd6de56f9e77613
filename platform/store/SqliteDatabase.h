#pragma once

#include "platform/store/BoardQueue.h"
#include "platform/store/FileIdentity.h"
#include "platform/store/JournalEntry.h"
#include "platform/store/MemorySettings.h"
#include "platform/store/SavedTeams.h"
#include "platform/store/SqliteStatement.h"

#include <QString>

#include <map>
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
        SettingMap rows;                          // every match key the file held
        SettingMap preferences;                   // every preference the file held
        TeamRows teams;                           // every saved team the file held
        bool corrupt = false;                     // the file is damaged, not merely out of reach
        bool readOnly = false;                    // it reads, but nothing can be written to it
        QString problem;                          // why the file cannot be used
    };

    // Opens the file, creating it when missing, checks it and reads every row. A file that may
    // be read but not written opens for reading only, when it already holds every table.
    static Opened open(const QString &path);

    // What a damaged file still gives back: every row SQLite returns of each table, each match's
    // events read on their own so that damage among one match's rows leaves the others.
    struct Salvage
    {
        SettingMap rows;
        SettingMap preferences;
        std::vector<JournalWrite> journal; // matches, each with its events and picture
        int matches = 0;
        int events = 0;
    };
    // Reads the file without writing to it; empty when nothing of it reads.
    static Salvage salvage(const QString &path);
    // Copies into this (new) file every row that still reads of each other table the damaged file
    // at `damagedPath` shares with it (the saved teams, the boards' messages, any table added
    // since), the columns both have, in one transaction; the rows copied of each table. The
    // damaged file is read from a copy, as by salvage().
    std::map<QString, int> keepRowsOf(const QString &damagedPath);
    // Every saved team the file holds now.
    TeamRows savedTeams();

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Stores values in one transaction, after emptying the table when clearFirst is set. Nothing
    // is changed when it fails; lastError() then tells why. It never waits for a lock held
    // elsewhere: failing at once lets the caller retry next frame instead of stalling this one.
    // The preferences', the journal's and the saved teams' changes go in the same transaction,
    // after the settings; clearFirst leaves the preferences and the teams.
    bool write(bool clearFirst, const SettingMap &values,
               const std::vector<JournalWrite> &journal = {}, const SettingMap &preferences = {},
               const std::vector<TeamWrite> &teams = {});
    // Why the last write failed, in a few plain words ("the disk is full").
    QString lastError() const { return m_lastError; }

    // The journal's rows, read when asked for; a row that cannot be read is left out.
    qint64 lastMatchId() const;
    std::optional<JournalMatch> readMatch(qint64 id) const;
    // Newest first, `count` rows from the `offset`-th: a page costs the same anywhere in a long
    // history, as the ids are the table's key.
    std::vector<JournalMatch> readMatches(int offset, int count) const;
    qint64 matchCount() const;
    std::vector<JournalEntry> readEvents(qint64 match) const;
    std::vector<JournalEntry> readWaiting() const;
    std::optional<QVariantMap> readSnapshot(qint64 match) const;

    // A match's events as the connection reads them, without their hashes.
    static std::vector<JournalEntry> eventsOf(sqlite3 *connection, qint64 match);

    // The boards' waiting messages, oldest first, and the highest number ever given to one. Each
    // change is a transaction of its own, outside the store's commit; false when it failed.
    std::vector<BoardMessage> readBoardMessages() const;
    qint64 lastBoardSeq() const;
    bool putBoardMessage(const BoardMessage &message);
    bool removeBoardMessages(qint64 first, qint64 last);

    // Why the file opened is no longer whole at its path: deleted or replaced, or its log cut
    // short, so that what was committed since the last checkpoint would be lost. Empty while it is
    // in place. Two stat calls: cheap enough for every commit.
    QString displacement() const;
    // Whether path names the file this database opened.
    bool isFileAt(const QString &path) const;
    // Closing then leaves the log as it is: copying a log that was cut short would write garbage
    // into whatever file the path names now.
    void skipCheckpointOnClose();
    // Copies the whole database as this connection sees it into a new file at target, page by
    // page with SQLite's online backup, and checks the copy. Reads come through the connection's
    // own open files, so a file deleted or replaced at its path is still copied whole. Empty when
    // the copy is whole, else why it could not be made; a failed copy leaves nothing at target.
    QString copyInto(const QString &target) const;

private:
    struct Closer
    {
        void operator()(sqlite3 *connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    SqliteDatabase(Connection connection, QString path);
    static Opened refused(sqlite3 *connection, int result);
    int prepared() const;
    int readAll(const char *sql, SettingMap &rows);
    static int readKeyValues(sqlite3 *connection, const char *sql, SettingMap &rows);
    static std::optional<JournalMatch> matchOf(sqlite3 *connection, qint64 id);
    static std::optional<QVariantMap> snapshotOf(sqlite3 *connection, qint64 match);
    int transaction(bool clearFirst, const SettingMap &values,
                    const std::vector<JournalWrite> &journal, const SettingMap &preferences,
                    const std::vector<TeamWrite> &teams);
    int writeTeam(const TeamWrite &change);
    int readTeams(TeamRows &rows);
    static int storeValue(SqliteStatement &statement, const QString &key,
                          const SettingValue &value);
    int writeJournal(const JournalWrite &change);
    int rememberFiles();
    QString copyPages(const QString &target) const;
    static int logCommitted(void *self, sqlite3 *connection, const char *name, int frames);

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
    SqliteStatement m_putHash;
    SqliteStatement m_removeHashes;
    SqliteStatement m_keepWaiting;
    SqliteStatement m_clearWaiting;
    SqliteStatement m_putPreference;
    SqliteStatement m_putTeam;
    SqliteStatement m_removeTeam;
    QString m_lastError;
    QString m_path;
    FileIdentity m_file;
    // The log as opened; empty when SQLite keeps none (a file system without WAL).
    std::optional<FileIdentity> m_log;
    int m_pageSize = 0;
    // Frames this connection has written to the log since it last began it again.
    int m_logFrames = 0;
};
