#include "platform/store/Journal.h"
#include "platform/store/MemoryJournal.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetJson.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The app's program, as a user or a launcher starts it.
namespace {

struct AppRun
{
    int exitCode;
    QString out;
    QString err;
};

AppRun runApp(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(RALLYMARK_APP_PATH), arguments);
    if (!app.waitForFinished(30'000)) {
        app.kill();
        app.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    return {app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -2,
            QString::fromLocal8Bit(app.readAllStandardOutput()),
            QString::fromLocal8Bit(app.readAllStandardError())};
}

QProcessEnvironment withoutDisplay(const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

} // namespace

TEST(AppProgram, AnswersVersionAndHelpEvenWithoutADisplay)
{
    const AppRun version = runApp({QStringLiteral("--version")}, withoutDisplay({}));
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Rallymark " RALLYMARK_VERSION));

    const AppRun help = runApp({QStringLiteral("--help")}, withoutDisplay({}));
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
}

TEST(AppProgram, VerifiesAnExportedScoresheetWithoutADisplay)
{
    MemoryJournal backend;
    Journal journal(backend);
    const qint64 match = journal.begin({});
    journal.append(QStringLiteral("remark"), {{QStringLiteral("text"), QStringLiteral("one")}});
    journal.append(QStringLiteral("remark"), {{QStringLiteral("text"), QStringLiteral("two")}});
    const QTemporaryDir folder;
    const QString sheet = folder.filePath(QStringLiteral("sheet.json"));
    const QByteArray json =
        scoresheetJson(scoresheetOf(*backend.match(match), backend.events(match)));
    for (const auto &[bytes, holds] :
         {std::pair{json, true}, std::pair{QByteArray(json).replace("two", "tw0"), false}}) {
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const AppRun run = runApp({QStringLiteral("--verify"), sheet}, withoutDisplay({}));
        EXPECT_EQ(run.exitCode, holds ? 0 : 1) << run.err.toStdString();
        const QJsonObject answer = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(answer[QStringLiteral("ok")].toBool(), holds) << run.out.toStdString();
        EXPECT_EQ(answer[holds ? QStringLiteral("events") : QStringLiteral("event")].toInt(), 2)
            << run.out.toStdString();
    }
}

TEST(AppProgram, RefusesAnOptionItDoesNotKnow)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const AppRun run = runApp({QStringLiteral("--no-such-option")}, offscreen);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no-such-option"))) << run.err.toStdString();
}

// No display at all, and a display that nobody serves.
class WithoutADisplay : public ::testing::TestWithParam<const char *>
{
};

TEST_P(WithoutADisplay, SaysSoInOneLineAndExitsWithStatusOne)
{
    const AppRun run = runApp({}, withoutDisplay(QString::fromLatin1(GetParam())));
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("no display"))) << run.err.toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("xvfb-run"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AppProgram, WithoutADisplay, ::testing::Values("", ":4711"));
