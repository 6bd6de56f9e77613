#include "tests/store/TempStoreFile.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A sound store file spanning many pages, closed.
void writeFullStore(const QString &path)
{
    RecordingLog log;
    SqliteSettings store(path, log);
    for (int i = 0; i < 300; ++i)
        store.setString(u"key%1"_s.arg(i), QString(100, QChar(u'a' + i % 26)));
}

QByteArray garbage()
{
    return QByteArray("this is not a settings file. ").repeated(300);
}

struct Damage
{
    std::string name;
    std::function<void(const QString &path)> apply;
    bool withJournals = false; // leaves -wal and -shm files beside the store
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

std::vector<Damage> damages()
{
    const auto flipped = [](qsizetype from, qsizetype count, qsizetype every) {
        return [=](const QString &path) {
            writeFullStore(path);
            QByteArray bytes = contents(path);
            for (qsizetype page = from; page + count <= bytes.size(); page += every) {
                for (qsizetype i = page; i < page + count; ++i)
                    bytes[i] = char(bytes[i] ^ 0xff);
            }
            overwrite(path, bytes);
        };
    };
    const auto truncated = [](qsizetype keep) {
        return [=](const QString &path) {
            writeFullStore(path);
            overwrite(path, contents(path).left(keep));
        };
    };
    return {
        {"Garbage", [](const QString &path) { overwrite(path, garbage()); }},
        {"Empty", [](const QString &path) { overwrite(path, {}); }},
        {"EmptyWithJournals",
         [](const QString &path) {
             overwrite(path, {});
             overwrite(path + u"-wal"_s, garbage());
             overwrite(path + u"-shm"_s, garbage());
         },
         true},
        {"TruncatedInsideTheHeader", truncated(50)},
        {"TruncatedToHalfItsPages", truncated(4096 * 4)},
        {"FlippedBytesInTheHeader", flipped(16, 4, 1 << 30)},
        {"FlippedBytesAtTheStartOfEveryPage", flipped(4096, 8, 4096)},
    };
}

class SqliteCorruptFile : public testing::TestWithParam<Damage>
{
};

TEST_P(SqliteCorruptFile, IsMovedAsideLoggedAndReplacedByAnEmptyStore)
{
    TempStoreFile file;
    GetParam().apply(file.path());
    const QByteArray damaged = contents(file.path());

    auto store = file.open();
    EXPECT_TRUE(store->keys().empty());
    ASSERT_EQ(file.log.lines.size(), 1);
    EXPECT_TRUE(file.log.lines[0].contains(u"corrupt"_s)) << file.log.lines[0].toStdString();

    const QStringList aside =
        QDir(file.folder()).entryList({u"settings.sqlite.corrupt-*"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_EQ(contents(QDir(file.folder()).filePath(aside[0])), damaged);
    const QStringList expectedAside =
        GetParam().withJournals ? QStringList{aside[0], aside[0] + u"-shm"_s, aside[0] + u"-wal"_s}
                                : QStringList{aside[0]};
    EXPECT_EQ(aside, expectedAside);

    store->setInt(u"fresh"_s, 1);
    store.reset();
    EXPECT_EQ(file.open()->keys(), std::vector<QString>({u"fresh"_s}));
    EXPECT_EQ(file.log.lines.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, SqliteCorruptFile, testing::ValuesIn(damages()),
                         [](const auto &info) { return info.param.name; });

// A place the store cannot write to; returns the path to give the store.
struct Obstacle
{
    std::string name;
    std::function<QString(const QString &folder)> place;
    // Permissions do not stop root, so these only hold for an ordinary user.
    bool needsOrdinaryUser;
};

void PrintTo(const Obstacle &obstacle, std::ostream *out)
{
    *out << obstacle.name;
}

void makeReadOnly(const QString &path)
{
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
}

std::vector<Obstacle> obstacles()
{
    return {
        {"FolderInPlaceOfTheFile",
         [](const QString &folder) {
             const QString path = folder + u"/settings.sqlite"_s;
             QDir().mkdir(path);
             return path;
         },
         false},
        {"FileInPlaceOfTheFolder",
         [](const QString &folder) {
             overwrite(folder + u"/data"_s, "a file");
             return folder + u"/data/settings.sqlite"_s;
         },
         false},
        {"ReadOnlyFile",
         [](const QString &folder) {
             const QString path = folder + u"/settings.sqlite"_s;
             writeFullStore(path);
             makeReadOnly(path);
             return path;
         },
         true},
        {"ReadOnlyFolder",
         [](const QString &folder) {
             makeReadOnly(folder);
             return folder + u"/settings.sqlite"_s;
         },
         true},
        {"StoreInAReadOnlyFolder",
         [](const QString &folder) {
             const QString path = folder + u"/settings.sqlite"_s;
             writeFullStore(path);
             makeReadOnly(folder);
             return path;
         },
         true},
    };
}

// What sits at a path, to show it was left alone.
QByteArray footprint(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "a folder";
    if (!info.exists())
        return "nothing";
    return contents(path);
}

class SqliteUnusableFile : public testing::TestWithParam<Obstacle>
{
protected:
    void TearDown() override
    {
        // Lets the temporary folder be removed again.
        QFile::setPermissions(m_file.folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_file.path(), QFile::ReadOwner | QFile::WriteOwner);
    }

    TempStoreFile m_file;
};

TEST_P(SqliteUnusableFile, LeavesAWorkingStoreInMemoryAndOneLogLine)
{
    if (GetParam().needsOrdinaryUser && geteuid() == 0)
        GTEST_SKIP() << "root writes through read-only permissions";
    const QString path = GetParam().place(m_file.folder());
    const QByteArray before = footprint(path);

    auto store = std::make_unique<SqliteSettings>(path, m_file.log);
    store->setInt(u"serve"_s, 2);
    store->setString(u"Team1Name"_s, u"Hawks"_s);
    for (int frame = 0; frame < 3; ++frame)
        store->commit();
    EXPECT_EQ(store->getInt(u"serve"_s), 2);
    EXPECT_EQ(store->getString(u"Team1Name"_s), u"Hawks"_s);
    store.reset();

    ASSERT_EQ(m_file.log.lines.size(), 1) << m_file.log.lines.join('\n').toStdString();
    EXPECT_TRUE(m_file.log.lines[0].contains(u"memory"_s)) << m_file.log.lines[0].toStdString();
    EXPECT_EQ(footprint(path), before);
}

INSTANTIATE_TEST_SUITE_P(, SqliteUnusableFile, testing::ValuesIn(obstacles()),
                         [](const auto &info) { return info.param.name; });

} // namespace
