#include "platform/widgets/TextField.h"
#include "tests/support/SceneTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class SceneDriverTest : public SceneTest
{
protected:
    void SetUp() override { driver = driverOn(QStringLiteral("Engine")); }
    QJsonObject execute(const QString &line) { return driver->execute(line); }
    QString error(const QString &line) { return execute(line)["error"].toString(); }
};

} // namespace

TEST_F(SceneDriverTest, TapPressesAShownButtonAndReportsOneThatCannotBePressed)
{
    EXPECT_TRUE(execute("tap countButton")["ok"].toBool());
    EXPECT_EQ(error("tap coveredButton"), "coveredButton is covered at its centre");
    EXPECT_EQ(error("tap dimmedButton"), "dimmedButton is not interactable");
    EXPECT_EQ(error("tap counter"), "counter is not a button");
    EXPECT_EQ(error("tap countClick"), "countClick is ambiguous: 3 widgets bound to that handler");
    run(*driver, "wait 0.3");
    EXPECT_EQ(execute("dump counter")["text"], "1") << "only the shown, uncovered button acted";

    driver->stage().sceneRoot()->findChild<Widget *>("holder")->hide();
    EXPECT_EQ(error("tap countButton"), "countButton is not shown");
}

TEST_F(SceneDriverTest, TypeIsTheUsersEditCutToTheFieldsLimit)
{
    EXPECT_EQ(execute("type nameField abcdefgh")["text"], "abcde");
    EXPECT_EQ(execute("type nameField AB\U0001F44D\U0001F44D")["text"].toString(),
              QString("AB\U0001F44D"))
        << "a surrogate pair is never split";
    EXPECT_EQ(execute("type nameField  two ")["text"], " two ")
        << "the rest of the line, spaces kept";
    EXPECT_EQ(execute("type nameField")["text"], "");

    // The app may lengthen the text past the limit; the next keystroke keeps it whole.
    auto *field = driver->stage().sceneRoot()->findChild<TextField *>("nameField");
    field->setText("SSSSSSSS");
    EXPECT_EQ(execute("type nameField SSSSSSSSx")["text"], "SSSSSSSS");
    EXPECT_EQ(execute("type nameField SSSSSSS")["text"], "SSSSSSS") << "erasing is always taken";
    EXPECT_EQ(error("type counter x"), "counter is not a text field");
}

TEST_F(SceneDriverTest, NamesResolveByControllerFieldObjectNameAndChildSteps)
{
    EXPECT_EQ(execute("dump rows/0")["name"], "firstRowLabel");
    EXPECT_EQ(execute("dump rows/1")["text"], "second");
    EXPECT_EQ(error("dump rows/2"), "rows has no widget child 2");
    EXPECT_EQ(error("dump rows/x"), "rows has no widget child x");
    EXPECT_EQ(error("dump EngineProbe.counterLabel"), "EngineProbe is ambiguous: 2 controllers");
    EXPECT_EQ(error("dump Nobody.field"), "no controller Nobody in the scene");
    EXPECT_EQ(error("dump nothing"), "no widget named nothing");

    auto single = driverOn(QStringLiteral("Broken"));
    EXPECT_EQ(single->execute("dump EngineProbe.btnClickSound")["name"], "click");
}

TEST_F(SceneDriverTest, DumpReportsTheFieldsOfEachKind)
{
    const QJsonObject button = execute("dump countButton");
    EXPECT_EQ(button["kind"], "button");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["enabled"], true);
    EXPECT_EQ(button["outline"].toArray(), (QJsonArray{255, 255, 255, 255}));
    EXPECT_EQ(button["shown"], true);
    EXPECT_EQ(button["visible"], true);
    EXPECT_EQ(button["scale"], 1.0);
    EXPECT_EQ(execute("dump tick")["kind"], "image");
    EXPECT_EQ(execute("dump tick")["enabled"], false);
    EXPECT_EQ(execute("dump click")["kind"], "sound");
    EXPECT_EQ(execute("dump nameField")["kind"], "field");
    EXPECT_EQ(execute("dump holder")["kind"], "panel");

    driver->stage().sceneRoot()->findChild<Widget *>("outer")->hide();
    const QJsonObject hidden = execute("dump holder");
    EXPECT_EQ(hidden["shown"], true);
    EXPECT_EQ(hidden["visible"], false);
}

TEST_F(SceneDriverTest, TheStoreCommandsReadAndWriteTypedKeys)
{
    EXPECT_EQ(
        execute("get Set"),
        (QJsonObject{{"ok", true}, {"key", "Set"}, {"type", "missing"}, {"value", QJsonValue()}}));
    run(*driver, "set-int Set 5");
    run(*driver, "set-str Team1Name  Two words ");
    EXPECT_EQ(execute("get Set")["value"], 5);
    EXPECT_EQ(execute("get Set")["type"], "int");
    EXPECT_EQ(execute("get Team1Name")["value"], " Two words ");
    EXPECT_EQ(execute("get Team1Name")["type"], "string");
    EXPECT_EQ(execute("store")["keys"].toObject(),
              (QJsonObject{{"Set", 5}, {"Team1Name", " Two words "}}));
    EXPECT_FALSE(execute("set-int Set 2147483648")["ok"].toBool());
    EXPECT_FALSE(execute("set-int Set five")["ok"].toBool());
    EXPECT_EQ(execute("get Set")["value"], 5);
}

TEST_F(SceneDriverTest, LogHandsOverWhatTheFakesRecordedSinceTheLastLog)
{
    run(*driver, "tap countButton");
    run(*driver, "scene Engine");
    const QJsonArray events = execute("log")["events"].toArray();
    QStringList types;
    for (const QJsonValue &event : events)
        types.append(event["type"].toString());
    EXPECT_TRUE(types.contains("scene"));
    EXPECT_TRUE(types.contains("sound"));
    EXPECT_TRUE(types.contains("log"));
    EXPECT_TRUE(execute("log")["events"].toArray().isEmpty());
}

TEST_F(SceneDriverTest, TheFakesStartReachableFocusedOnTodayWithAdsLoading)
{
    EXPECT_TRUE(driver->network().isReachable());
    EXPECT_EQ(driver->calendar().today(), QDate::currentDate());
    EXPECT_EQ(driver->ads().mode(), FakeAdNetwork::Mode::Auto);

    run(*driver, "network off");
    run(*driver, "date 2026-12-23");
    run(*driver, "ads hold");
    EXPECT_FALSE(driver->network().isReachable());
    EXPECT_EQ(driver->calendar().today(), QDate(2026, 12, 23));
    EXPECT_EQ(driver->ads().mode(), FakeAdNetwork::Mode::Hold);
    EXPECT_EQ(error("ads close"), "no interstitial is shown");
}

TEST_F(SceneDriverTest, ScreenshotWritesAPngOfTheWindow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("shot.png");
    run(*driver, "screenshot " + path);
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(1080, 1920));
    EXPECT_FALSE(execute("screenshot " + folder.filePath("missing/shot.png"))["ok"].toBool());
}

TEST_F(SceneDriverTest, ScreenshotReplacesNothingButARegularFile)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString picture = folder.filePath("picture.png");
    run(*driver, "screenshot " + picture);
    const QString link = folder.filePath("link.png");
    ASSERT_TRUE(QFile::link(picture, link));
    const QString subfolder = folder.filePath("sub");
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const QByteArray pictureBytes = [&] {
        QFile file(picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    for (const QString &target : {pipe, link, subfolder}) {
        EXPECT_EQ(error("screenshot " + target), target + " is not a regular file");
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(subfolder).isDir());
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), pictureBytes);
    EXPECT_TRUE(execute("screenshot " + picture)["ok"].toBool()) << "a regular file is replaced";
}

TEST(SceneDriverLayout, DumpMeasuresTheLayoutAsItWillBeDrawn)
{
    const auto driver = driverOn(QStringLiteral("MainMenu"));
    // Serve is taken on the first choice page, so its row on the second page is gone and
    // Receive moves up to the top of the column.
    walkSetUpTo(*driver, SetUpPage::Choice2);
    const QJsonArray measured = run(*driver, "dump choice2ReceiverClick")["geometry"].toArray();
    EXPECT_EQ(measured.at(1).toDouble(), 480);

    QTemporaryDir folder;
    run(*driver, "screenshot " + folder.filePath("drawn.png"));
    EXPECT_EQ(run(*driver, "dump choice2ReceiverClick")["geometry"].toArray(), measured)
        << "drawing the frame moved nothing";
}

TEST_F(SceneDriverTest, WindowResizesTheScreenAndTheCanvasKeepsItsShapeBetweenBars)
{
    const QJsonArray before = run(*driver, "dump countButton")["geometry"].toArray();
    run(*driver, "window 540 1200");
    QTemporaryDir folder;
    run(*driver, "screenshot " + folder.filePath("tall.png"));
    EXPECT_EQ(QImage(folder.filePath("tall.png")).size(), QSize(540, 1200));

    // Half the width: half the size, and the 1080 x 1920 canvas sits 120 px below the top bar.
    const QJsonArray after = run(*driver, "dump countButton")["geometry"].toArray();
    EXPECT_DOUBLE_EQ(after[0].toDouble(), before[0].toDouble() / 2);
    EXPECT_DOUBLE_EQ(after[1].toDouble(), 120 + before[1].toDouble() / 2);
    EXPECT_DOUBLE_EQ(after[2].toDouble(), before[2].toDouble() / 2);
    EXPECT_TRUE(execute("tap countButton")["ok"].toBool());
}

TEST_F(SceneDriverTest, AnyBadLineGetsAnErrorAndTheDriverGoesOn)
{
    const QStringList badLines{"",
                               "   ",
                               "fly",
                               "tap",
                               "tap ///",
                               "dump /0",
                               "type",
                               "back x",
                               "back -1",
                               "wait nan",
                               "wait inf",
                               "wait 1e12",
                               "frames -3",
                               "frames 1.5",
                               "focus sideways",
                               "network maybe",
                               "date 2026-02-30",
                               "date",
                               "ads never",
                               "get",
                               "set-int",
                               "set-int Set",
                               "set-str",
                               "screenshot",
                               "scene",
                               "window",
                               "window 1080",
                               "window 99 800",
                               "window 1080 x",
                               "window 1080 1920 3",
                               "scene ../../etc/passwd",
                               QString(QChar(0)),
                               QString(100'000, u'x'),
                               "tap \U0001F44D",
                               "dump a.b.c/1/2",
                               "start now",
                               "store all",
                               "log 1"};
    for (const QString &line : badLines) {
        const QJsonObject answer = execute(line);
        EXPECT_FALSE(answer["ok"].toBool()) << line.left(40).toStdString();
        EXPECT_FALSE(answer["error"].toString().isEmpty()) << line.left(40).toStdString();
    }
    EXPECT_TRUE(execute("tap countButton")["ok"].toBool());
}
