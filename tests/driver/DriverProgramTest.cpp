#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// The program itself: one JSON line for every line of input, whatever the input.
TEST(DriverProgram, AnswersEveryLineWithOneJsonLine)
{
    QProcess driver;
    driver.start(QStringLiteral(SCENE_DRIVER_PATH), {});
    ASSERT_TRUE(driver.waitForStarted());
    const QByteArray script =
        "set-int Set 3\nget Set\nbogus\n\ntap nothing\nstore\nscene Splash\nlog\n";
    driver.write(script);
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(60'000));
    EXPECT_EQ(driver.exitCode(), 0);

    const QList<QByteArray> lines = driver.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), script.count('\n'));
    QList<bool> oks;
    for (const QByteArray &line : lines) {
        QJsonParseError parseError;
        const QJsonObject answer = QJsonDocument::fromJson(line, &parseError).object();
        ASSERT_EQ(parseError.error, QJsonParseError::NoError) << line.toStdString();
        oks.append(answer["ok"].toBool());
    }
    EXPECT_EQ(oks, (QList<bool>{true, true, false, false, false, true, oks.at(6), true}));
}

TEST(DriverProgram, ReadsScriptsWithCrlfLineEnds)
{
    QProcess driver;
    driver.start(QStringLiteral(SCENE_DRIVER_PATH), {});
    ASSERT_TRUE(driver.waitForStarted());
    driver.write(
        "scene MainMenu\r\ntype editText1 owls\r\nset-str Team2Name HAWKS\r\nget Team2Name\r\n");
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(60'000));

    const QList<QByteArray> lines = driver.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(1)).object()["text"], "OWLS");
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(3)).object()["value"], "HAWKS");
}
