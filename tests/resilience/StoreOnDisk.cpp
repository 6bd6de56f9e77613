#include "tests/resilience/StoreOnDisk.h"

#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/fakes/FakeLog.h"
#include "platform/store/SqliteSettings.h"

#include <sqlite3.h>

namespace {

int firstLine(void *verdict, int columns, char **values, char **)
{
    if (columns > 0 && values[0] && static_cast<QString *>(verdict)->isEmpty())
        *static_cast<QString *>(verdict) = QString::fromUtf8(values[0]);
    return 0;
}

bool integrityOk(const QString &path)
{
    sqlite3 *connection = nullptr;
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    QString verdict;
    const bool ok = opened == SQLITE_OK &&
                    sqlite3_exec(connection, "PRAGMA integrity_check", firstLine, &verdict,
                                 nullptr) == SQLITE_OK &&
                    verdict == u"ok";
    sqlite3_close(connection);
    return ok;
}

} // namespace

// The raw look comes first: the store itself would move a corrupt file aside.
StoreOnDisk StoreOnDisk::read(const QString &path)
{
    StoreOnDisk onDisk;
    onDisk.sound = integrityOk(path);
    if (!onDisk.sound)
        return onDisk;

    EventRecorder recorder;
    FakeLog log(recorder);
    const SqliteSettings store(path, log);
    if (!recorder.events().isEmpty())
        return onDisk;
    onDisk.state = RallyScript::PointState::of(store);
    return onDisk;
}
