#pragma once

#include "platform/store/MemorySettings.h"
#include "platform/store/SavedTeams.h"
#include "platform/store/SqliteBoardQueue.h"
#include "platform/store/SqliteJournal.h"
#include "platform/store/SqlitePreferences.h"

#include <memory>

class Log;
class SqliteDatabase;

// Settings kept in an SQLite file. Reads come from memory; writes wait for commit(), which stores
// them in one transaction. Trouble with the file never reaches the caller: a corrupt file is moved
// aside and replaced, with what still reads of it saved into the new one; an unusable one leaves
// the store in memory only; one that reads but cannot be written is read from while every write
// stays in memory; a failed commit is kept and tried again at the next one. A file deleted or
// replaced while open, or whose log was cut, is noticed at the next commit and everything the open
// connection holds is copied into a fresh file at the path. Each goes to the log once,
// savingProblem() says why saving fails while it does, and openingNotice() what the scorer is to
// hear about the file as it was found.
class SqliteSettings : public Settings
{
public:
    SqliteSettings(const QString &path, Log &log);
    // Commits what is pending.
    ~SqliteSettings() override;

    // Where the app keeps its store.
    static QString defaultPath();

    // The typed overloads of the interface stay visible beside the overrides.

    using Settings::getInt;

    using Settings::setInt;

    using Settings::getString;

    using Settings::setString;

    int getInt(const QString &key) const override;
    void setInt(const QString &key, int value) override;
    QString getString(const QString &key) const override;
    void setString(const QString &key, const QString &value) override;
    void deleteAll() override;

    std::optional<SettingValue> find(const QString &key) const override;
    std::vector<QString> keys() const override;

    // Commits the journal's, the preferences' and the teams' waiting writes too, in the same
    // transaction.
    void commit() override;
    QString savingProblem() const override { return m_savingProblem; }
    QString openingNotice() const override { return m_openingNotice; }

    // The match journal kept in the same file.
    JournalBackend &journal() { return m_journal; }
    // The scorer's preferences, in the same file and the same commit; deleteAll() leaves them.
    Preferences &preferences() { return m_preferences; }
    // The boards' messages that wait for the broker, in the same file, in a table of their own.
    BoardQueue &boardQueue() { return m_boardQueue; }
    // The saved teams, in the same file and the same commit; deleteAll() leaves them.
    SavedTeams &teams() { return m_teams; }

private:
    std::unique_ptr<SqliteDatabase> open(const QString &path);
    void keepReadOnly(const QString &path);
    std::unique_ptr<SqliteDatabase> replaceCorrupt(const QString &path, const QString &problem);
    void noticeLostFile();
    bool copyIntoFreshFile();
    bool pathCanTakeFile() const;
    bool clearPathForFreshFile();
    void failSaving(const QString &problem);

    Log &m_log;
    QString m_path;
    MemorySettings m_cache;
    // Before the database: opening it fills them.
    SqlitePreferences m_preferences;
    SqliteSavedTeams m_teams;
    // The writes since the last successful commit, and whether they start by emptying the file.
    MemorySettings m_pending;
    bool m_clearPending = false;
    bool m_failing = false;
    // The file reads but takes no writes: they all stay in memory.
    bool m_readOnly = false;
    QString m_savingProblem;
    QString m_openingNotice;
    // What a damaged file gave back at open, for the journal once it is made.
    std::vector<JournalWrite> m_salvagedJournal;
    // The file went away; until a fresh copy is made, nothing reaches the disk.
    bool m_fileLost = false;
    // Null when the store lives in memory only.
    std::unique_ptr<SqliteDatabase> m_database;
    SqliteJournal m_journal{m_database};
    SqliteBoardQueue m_boardQueue{m_database};
};
