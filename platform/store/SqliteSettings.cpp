#include "platform/store/SqliteSettings.h"

#include "platform/services/Log.h"
#include "platform/store/SqliteDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString memoryOnlyProblem = QStringLiteral("the settings file cannot be used");
const QString lostFileProblem = QStringLiteral("the settings file is gone");

void logMemoryOnly(Log &log, const QString &path, const QString &problem)
{
    log.line(QStringLiteral("Settings: cannot use %1 (%2); keeping settings in memory only")
                 .arg(QDir::toNativeSeparators(path), problem));
}

// A timestamped name beside the file, marked with why it was moved there.
QString asideName(const QString &path, const QString &why)
{
    return path + u'.' + why + u'-' +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
}

// Renames a corrupt file and its journals to one name beside it; empty when it cannot.
QString moveAside(const QString &path)
{
    const QString aside = asideName(path, QStringLiteral("corrupt"));
    if (!QFile::rename(path, aside))
        return {};
    // SQLite mostly drops the journals of a file it gives up on; any it left go along.
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    return aside;
}

} // namespace

SqliteSettings::SqliteSettings(const QString &path, Log &log)
    : m_log(log), m_path(path), m_database(open(path))
{
    if (!m_database)
        m_savingProblem = memoryOnlyProblem;
}

SqliteSettings::~SqliteSettings()
{
    commit();
}

QString SqliteSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/settings.sqlite");
}

std::unique_ptr<SqliteDatabase> SqliteSettings::open(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        logMemoryOnly(m_log, path, QStringLiteral("its folder cannot be created"));
        return nullptr;
    }
    SqliteDatabase::Opened opened = SqliteDatabase::open(path);
    if (opened.database) {
        m_cache = MemorySettings(std::move(opened.rows));
        m_preferences.load(std::move(opened.preferences));
        m_teams.load(std::move(opened.teams));
        return std::move(opened.database);
    }
    if (opened.corrupt)
        return replaceCorrupt(path, opened.problem);
    logMemoryOnly(m_log, path, opened.problem);
    return nullptr;
}

std::unique_ptr<SqliteDatabase> SqliteSettings::replaceCorrupt(const QString &path,
                                                               const QString &problem)
{
    const QString aside = moveAside(path);
    if (aside.isEmpty()) {
        logMemoryOnly(m_log, path, problem + QStringLiteral(", and it cannot be moved aside"));
        return nullptr;
    }
    SqliteDatabase::Opened fresh = SqliteDatabase::open(path);
    if (!fresh.database) {
        logMemoryOnly(m_log, path, problem + QStringLiteral(", and no new file can be made"));
        return nullptr;
    }
    m_log.line(QStringLiteral("Settings: %1 was corrupt (%2); moved it to %3 and started empty")
                   .arg(QDir::toNativeSeparators(path), problem, QDir::toNativeSeparators(aside)));
    return std::move(fresh.database);
}

int SqliteSettings::getInt(const QString &key) const
{
    return m_cache.getInt(key);
}

void SqliteSettings::setInt(const QString &key, int value)
{
    m_cache.setInt(key, value);
    m_pending.setInt(key, value);
}

QString SqliteSettings::getString(const QString &key) const
{
    return m_cache.getString(key);
}

void SqliteSettings::setString(const QString &key, const QString &value)
{
    m_cache.setString(key, value);
    m_pending.setString(key, value);
}

void SqliteSettings::deleteAll()
{
    m_cache.deleteAll();
    m_pending.deleteAll();
    m_clearPending = true;
}

std::optional<SettingValue> SqliteSettings::find(const QString &key) const
{
    return m_cache.find(key);
}

std::vector<QString> SqliteSettings::keys() const
{
    return m_cache.keys();
}

void SqliteSettings::commit()
{
    if (m_database)
        noticeLostFile();
    if (m_fileLost && !writeWholeStateToFreshFile())
        return failSaving(lostFileProblem);
    if (!m_database ||
        (!m_clearPending && m_pending.values().empty() && m_journal.pending().empty() &&
         m_preferences.pending().empty() && m_teams.pending().empty()))
        return;
    if (!m_database->write(m_clearPending, m_pending.values(), m_journal.pending(),
                           m_preferences.pending(), m_teams.pending()))
        return failSaving(m_database->lastError());
    if (m_failing)
        m_log.line(QStringLiteral("Settings: saving works again"));
    m_failing = false;
    m_savingProblem.clear();
    m_pending.deleteAll();
    m_clearPending = false;
    m_journal.committed();
    m_preferences.committed();
    m_teams.committed();
}

void SqliteSettings::failSaving(const QString &problem)
{
    // Once per run of failures: the engine commits every frame.
    if (!m_failing)
        m_log.line(QStringLiteral("Settings: saving failed (%1); will keep trying").arg(problem));
    m_failing = true;
    m_savingProblem = problem;
}

void SqliteSettings::noticeLostFile()
{
    const QString displacement = m_database->displacement();
    if (displacement.isEmpty())
        return;
    m_log.line(QStringLiteral("Settings: %1 went away while open (%2); saving everything into a "
                              "new file there")
                   .arg(QDir::toNativeSeparators(m_path), displacement));
    m_fileLost = true;
}

// Every key held in memory goes into a new file at the path, as one write of the whole state;
// whatever else the file should hold is to be written here too.
bool SqliteSettings::writeWholeStateToFreshFile()
{
    if (!clearPathForFreshFile())
        return false;
    SqliteDatabase::Opened fresh = SqliteDatabase::open(m_path);
    if (!fresh.database) {
        // Nothing was there before: what the failed open left is only in the way of the next try.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + suffix);
        return false;
    }
    // The journal goes along whole: what the lost file held, read through its open connection,
    // then what waits.
    m_journal.rewriteEverything();
    m_preferences.rewriteEverything();
    m_teams.rewriteEverything();
    m_database = std::move(fresh.database);
    m_fileLost = false;
    // The next write, in this commit, stores the whole state; if it fails it is kept and tried
    // again like any other.
    m_pending = m_cache;
    m_clearPending = true;
    return true;
}

// Makes room at the path for a new file: the lost file's stale copy and its journals go, a link
// in its place goes (the new file is never written through it), another program's file is moved
// aside (without the journals, which are the lost file's); a folder or anything else that is not
// a file is left alone, and then no file can be made.
bool SqliteSettings::clearPathForFreshFile()
{
    if (m_database) {
        m_database->skipCheckpointOnClose();
        const bool ownStaleCopy = m_database->isFileAt(m_path);
        m_database.reset();
        if (ownStaleCopy)
            QFile::remove(m_path);
    }
    const QFileInfo there(m_path);
    if (there.isSymLink())
        QFile::remove(m_path);
    else if (there.isFile() &&
             !QFile::rename(m_path, asideName(m_path, QStringLiteral("replaced"))))
        return false;
    else if (there.exists() && !there.isFile())
        return false;
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(m_path + suffix);
    return QDir().mkpath(there.absolutePath());
}
