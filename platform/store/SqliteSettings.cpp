#include "platform/store/SqliteSettings.h"

#include "platform/services/Log.h"
#include "platform/store/SqliteDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString memoryOnlyProblem =
    QString::fromLatin1(QT_TRANSLATE_NOOP("SavingProblem", "the settings file cannot be used"));
const QString lostFileProblem =
    QString::fromLatin1(QT_TRANSLATE_NOOP("SavingProblem", "the settings file is gone"));
const QString readOnlyProblem =
    QString::fromLatin1(QT_TRANSLATE_NOOP("SavingProblem", "the settings file is read-only"));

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

// The scorer's word on a damaged file found at start: where it is kept, and what was saved.
QString salvageNotice(const QString &aside, const SqliteDatabase::Salvage &salvage)
{
    const QString kept = QStringLiteral("The settings file was damaged. It is kept as %1.")
                             .arg(QDir::toNativeSeparators(aside));
    if (salvage.matches == 0 && salvage.rows.empty())
        return kept + QStringLiteral(" Nothing in it could be read; Rallymark starts afresh.");
    return kept +
           QStringLiteral(" Saved from it: %1 %2 with %3 %4.")
               .arg(QString::number(salvage.matches),
                    salvage.matches == 1 ? QStringLiteral("match") : QStringLiteral("matches"),
                    QString::number(salvage.events),
                    salvage.events == 1 ? QStringLiteral("event") : QStringLiteral("events"));
}

} // namespace

SqliteSettings::SqliteSettings(const QString &path, Log &log)
    : m_log(log), m_path(path), m_database(open(path))
{
    if (!m_database)
        m_savingProblem = memoryOnlyProblem;
    else if (m_readOnly)
        m_savingProblem = readOnlyProblem;
    if (m_salvagedJournal.empty())
        return;
    for (const JournalWrite &change : m_salvagedJournal)
        m_journal.write(change);
    m_salvagedJournal.clear();
    // The damaged file is kept aside; the new one holds what was saved from it at once.
    commit();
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
        if (opened.readOnly)
            keepReadOnly(path);
        m_teams.load(std::move(opened.teams));
        return std::move(opened.database);
    }
    if (opened.corrupt)
        return replaceCorrupt(path, opened.problem);
    logMemoryOnly(m_log, path, opened.problem);
    return nullptr;
}

// The file's matches stay readable from it (the history, their scoresheets and exports); what is
// written waits in memory, as nothing can reach the file.
void SqliteSettings::keepReadOnly(const QString &path)
{
    m_readOnly = true;
    m_log.line(QStringLiteral("Settings: cannot write %1 (the file is read-only); reading its "
                              "matches from it and keeping new settings in memory only")
                   .arg(QDir::toNativeSeparators(path)));
    m_openingNotice =
        QStringLiteral("The settings file %1 can be read but not written. Its matches can be "
                       "opened from the history and exported, but nothing new is saved until it "
                       "can be written again.")
            .arg(QDir::toNativeSeparators(path));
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
    // What still reads goes into the new file with the first commit, as writes waiting for it.
    SqliteDatabase::Salvage salvage = SqliteDatabase::salvage(aside);
    m_log.line(QStringLiteral("Settings: %1 was corrupt (%2); moved it to %3 and saved %4 matches "
                              "and %5 events from it")
                   .arg(QDir::toNativeSeparators(path), problem, QDir::toNativeSeparators(aside),
                        QString::number(salvage.matches), QString::number(salvage.events)));
    m_openingNotice = salvageNotice(aside, salvage);
    const std::map<QString, int> keptRows = fresh.database->keepRowsOf(aside);
    for (const auto &[table, rows] : keptRows)
        m_log.line(QStringLiteral("Settings: saved %1 rows of %2 from the corrupt file")
                       .arg(QString::number(rows), table));
    if (!keptRows.empty())
        m_teams.load(fresh.database->savedTeams());
    m_cache = MemorySettings(salvage.rows);
    m_pending = MemorySettings(std::move(salvage.rows));
    for (const auto &[name, value] : salvage.preferences)
        m_preferences.put(name, value);
    m_salvagedJournal = std::move(salvage.journal);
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
    if (m_readOnly)
        return;
    if (m_database && !m_fileLost)
        noticeLostFile();
    if (m_fileLost && !copyIntoFreshFile())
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

// The lost file is still open: everything it held is copied from its connection into a new file
// beside the path, which then takes the path's place. Until that works, the connection stays open,
// reads still come from it and writes wait in memory; each commit tries again. What waits is
// written into the new file by the same commit, as by any other.
bool SqliteSettings::copyIntoFreshFile()
{
    if (!pathCanTakeFile())
        return false;
    const QString copy = m_path + QStringLiteral(".copy");
    if (const QString problem = m_database->copyInto(copy); !problem.isEmpty()) {
        if (!m_failing)
            m_log.line(QStringLiteral("Settings: cannot copy the store into a new file (%1)")
                           .arg(problem));
        return false;
    }
    if (!clearPathForFreshFile() || !QFile::rename(copy, m_path)) {
        QFile::remove(copy);
        return false;
    }
    SqliteDatabase::Opened fresh = SqliteDatabase::open(m_path);
    if (!fresh.database)
        return false;
    m_database->skipCheckpointOnClose();
    m_database = std::move(fresh.database);
    m_fileLost = false;
    m_log.line(QStringLiteral("Settings: copied everything into a new file at %1")
                   .arg(QDir::toNativeSeparators(m_path)));
    return true;
}

// Whether a file can stand at the path once it is cleared: a folder or anything else that is not
// a file or a link is left alone, and then no file can be made.
bool SqliteSettings::pathCanTakeFile() const
{
    const QFileInfo there(m_path);
    return there.isSymLink() || there.isFile() || !there.exists();
}

// Makes room at the path for a new file: the lost file's stale copy and its journals go (its
// connection keeps its own open files), a link in its place goes (the new file is never written
// through it), another program's file is moved aside (without the journals, which are the lost
// file's).
bool SqliteSettings::clearPathForFreshFile()
{
    const QFileInfo there(m_path);
    if (there.isSymLink() || m_database->isFileAt(m_path))
        QFile::remove(m_path);
    else if (there.isFile() &&
             !QFile::rename(m_path, asideName(m_path, QStringLiteral("replaced"))))
        return false;
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(m_path + suffix);
    return QDir().mkpath(there.absolutePath());
}
