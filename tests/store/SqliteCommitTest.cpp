#include "tests/store/RawConnection.h"
#include "tests/store/TempStoreFile.h"
#include "tests/support/QtPrinters.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Keys = std::vector<QString>;

TEST(SqliteSettings, LeavesWritesOffTheDiskUntilCommit)
{
    TempStoreFile file;
    const auto store = file.open();
    store->setInt(u"a"_s, 1);
    store->commit();
    store->setInt(u"b"_s, 2);

    RawConnection disk(file.path());
    EXPECT_EQ(disk.storedKeys(), Keys({u"a"_s}));
    store->commit();
    EXPECT_EQ(disk.storedKeys(), Keys({u"a"_s, u"b"_s}));
}

TEST(SqliteSettings, CreatesTheFoldersOnItsPath)
{
    TempStoreFile file;
    const QString path = file.folder() + u"/app/data/settings.sqlite"_s;
    SqliteSettings(path, file.log).setInt(u"a"_s, 1);

    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(SqliteSettings(path, file.log).getInt(u"a"_s), 1);
    EXPECT_TRUE(file.log.lines.isEmpty());
}

// A way to make the store's commits fail from a second connection, and to stop doing so.
struct CommitFault
{
    std::string name;
    const char *inject;
    const char *release;
};

void PrintTo(const CommitFault &fault, std::ostream *out)
{
    *out << fault.name;
}

class SqliteFailedCommit : public testing::TestWithParam<CommitFault>
{
};

TEST_P(SqliteFailedCommit, IsLoggedOnceKeptAndStoredWhenSavingWorksAgain)
{
    TempStoreFile file;
    auto store = file.open();
    store->setInt(u"old"_s, 1);
    store->setString(u"older"_s, u"x"_s);
    store->commit();

    RawConnection disk(file.path());
    disk.exec(GetParam().inject);
    store->deleteAll();
    store->setInt(u"new"_s, 3);
    for (int frame = 0; frame < 3; ++frame)
        store->commit();

    EXPECT_EQ(file.log.lines.size(), 1) << file.log.lines.join('\n').toStdString();
    EXPECT_EQ(store->keys(), Keys({u"new"_s}));
    EXPECT_EQ(disk.storedKeys(), Keys({u"old"_s, u"older"_s}));

    disk.exec(GetParam().release);
    store->commit();
    EXPECT_EQ(file.log.lines.size(), 2) << file.log.lines.join('\n').toStdString();
    EXPECT_EQ(disk.storedKeys(), Keys({u"new"_s}));

    store.reset();
    EXPECT_EQ(file.open()->getInt(u"new"_s), 3);
    EXPECT_EQ(file.log.lines.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(, SqliteFailedCommit,
                         testing::Values(CommitFault{"AnotherConnectionHoldsTheWriteLock",
                                                     "BEGIN IMMEDIATE", "ROLLBACK"},
                                         CommitFault{
                                             "TheFileRejectsInsertsAfterTheDelete",
                                             "CREATE TRIGGER reject BEFORE INSERT ON settings "
                                             "BEGIN SELECT RAISE(ABORT, 'injected fault'); END",
                                             "DROP TRIGGER reject"}),
                         [](const auto &info) { return info.param.name; });

} // namespace
