#include "tests/resilience/StoreOnDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace {

struct BadFile
{
    const char *name;
    // Spoils a sound store file.
    std::function<void(QFile &)> spoil;
};

void flipBytes(QFile &file)
{
    QByteArray bytes = file.readAll();
    for (qsizetype at = 0; at < bytes.size(); at += 97)
        bytes[at] = static_cast<char>(~bytes.at(at));
    file.seek(0);
    file.write(bytes);
}

void truncateHalf(QFile &file)
{
    file.resize(file.size() / 2);
}
void empty(QFile &file)
{
    file.resize(0);
}
void garbage(QFile &file)
{
    file.resize(0);
    file.write(QByteArray(8192, '\x5a'));
}

void PrintTo(const BadFile &file, std::ostream *out)
{
    *out << file.name;
}

const BadFile badFiles[] = {{"FlippedBytes", flipBytes},
                            {"Truncated", truncateHalf},
                            {"Empty", empty},
                            {"Garbage", garbage}};

// Runs the program on the store with the given input to its end; the answers, one a line.
QList<QByteArray> answersOf(const QString &storePath, const QByteArray &input)
{
    QProcess driver;
    driver.start(QStringLiteral(SCENE_DRIVER_PATH), {QStringLiteral("--store"), storePath});
    EXPECT_TRUE(driver.waitForStarted());
    driver.write(input);
    driver.closeWriteChannel();
    EXPECT_TRUE(driver.waitForFinished(60'000));
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 0);
    return driver.readAllStandardOutput().trimmed().split('\n');
}

// A store the driver wrote, then spoilt.
class BadStoreAtStart : public ::testing::TestWithParam<BadFile>
{
protected:
    void spoilStoreAt(const QString &path)
    {
        answersOf(path, "set-int Set 3\nset-str Team1Name EAGLES\nscene GamePlay\n");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 0);
        GetParam().spoil(file);
    }

    const QTemporaryDir folder;
};

} // namespace

TEST_P(BadStoreAtStart, StillLetsTheDriverStartAndAnswer)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.sqlite"));
    spoilStoreAt(path);

    const QList<QByteArray> answers = answersOf(path, "start\nget Set\n");
    ASSERT_EQ(answers.size(), 2);
    for (const QByteArray &answer : answers)
        EXPECT_TRUE(QJsonDocument::fromJson(answer).object()["ok"].toBool())
            << answer.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(answers.at(1)).object()["key"], "Set");
}

TEST_P(BadStoreAtStart, StillLetsTheAppStartAndLeavesASoundStore)
{
    // Where the app keeps its store when its data folder is this one.
    const QString path =
        QDir(folder.path()).filePath(QStringLiteral("Rallymark/Rallymark/settings.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    spoilStoreAt(path);

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    // Killed, the app cannot remove its temporary files; they go with the test's folder.
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(APP_PATH), {});
    ASSERT_TRUE(app.waitForStarted());
    // Running through the splash into the menu, well past the store's opening.
    EXPECT_FALSE(app.waitForFinished(3000)) << app.readAllStandardError().toStdString();
    app.kill();
    app.waitForFinished();
    EXPECT_TRUE(StoreOnDisk::read(path).sound);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadStoreAtStart, ::testing::ValuesIn(badFiles),
                         [](const auto &info) { return std::string(info.param.name); });
