#pragma once

#include <QString>

#include <vector>

struct sqlite3;

// A second connection to a store file, to look at it or lock it behind the store's back.
class RawConnection
{
public:
    explicit RawConnection(const QString &path);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    // Fails the test when SQLite refuses the statement.
    void exec(const char *sql);
    // The keys on disk, sorted: the match keys, or the preferences' names.
    std::vector<QString> storedKeys(const char *table = "settings");

private:
    sqlite3 *m_connection = nullptr;
};
