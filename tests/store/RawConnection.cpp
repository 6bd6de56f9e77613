#include "tests/store/RawConnection.h"

#include "platform/store/SqliteStatement.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

RawConnection::RawConnection(const QString &path)
{
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &m_connection,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
}

RawConnection::~RawConnection()
{
    sqlite3_close(m_connection);
}

void RawConnection::exec(const char *sql)
{
    EXPECT_EQ(sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(m_connection);
}

std::vector<QString> RawConnection::storedKeys(const char *table)
{
    const QByteArray sql = "SELECT key FROM " + QByteArray(table);
    SqliteStatement select(m_connection, sql.constData());
    EXPECT_EQ(select.prepared(), SQLITE_OK) << sqlite3_errmsg(m_connection);
    std::vector<QString> keys;
    while (select.step() == SQLITE_ROW)
        keys.push_back(select.stringColumn(0));
    std::sort(keys.begin(), keys.end());
    return keys;
}
