#pragma once

#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/SqliteSettings.h"

#include <QTemporaryDir>

#include <memory>

// A store file in a fresh temporary folder, and the log its stores write to.
class TempStoreFile
{
public:
    QString folder() const { return m_folder.path(); }
    QString path() const { return m_folder.filePath(QStringLiteral("settings.sqlite")); }
    std::unique_ptr<SqliteSettings> open() { return std::make_unique<SqliteSettings>(path(), log); }

    RecordingLog log;

private:
    QTemporaryDir m_folder;
};
