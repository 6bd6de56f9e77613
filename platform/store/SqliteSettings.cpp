#include "platform/store/SqliteSettings.h"

#include "platform/services/Log.h"
#include "platform/store/SqliteDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

void logMemoryOnly(Log &log, const QString &path, const QString &problem)
{
    log.line(QStringLiteral("Settings: cannot use %1 (%2); keeping settings in memory only")
                 .arg(QDir::toNativeSeparators(path), problem));
}

// Renames the file and its journals to one timestamped name beside it; empty when it cannot.
QString moveAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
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

SqliteSettings::SqliteSettings(const QString &path, Log &log) : m_log(log), m_database(open(path))
{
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
        m_cache = std::move(opened.rows);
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
    if (!m_database || (!m_clearPending && m_pending.values().empty() && m_journal.pending().empty()))
        return;
    if (!m_database->write(m_clearPending, m_pending.values(), m_journal.pending())) {
        // Once per run of failures: the engine commits every frame.
        if (!m_failing)
            m_log.line(QStringLiteral("Settings: saving failed (%1); will keep trying")
                           .arg(m_database->lastError()));
        m_failing = true;
        return;
    }
    if (m_failing)
        m_log.line(QStringLiteral("Settings: saving works again"));
    m_failing = false;
    m_pending.deleteAll();
    m_clearPending = false;
    m_journal.committed();
}
