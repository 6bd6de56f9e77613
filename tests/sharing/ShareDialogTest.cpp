#include "app/desktop/DesktopShareSheet.h"
#include "platform/engine/PointerInput.h"
#include "platform/services/fakes/FakeWebOpener.h"
#include "tests/scoring/ScoringFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

namespace {

// The final summary of a one-set match shared through the desktop's own dialog, drawn on the
// driver's stage as the app draws it on its own.
class ShareDialogTest : public ScoringTest
{
protected:
    void SetUp() override
    {
        SceneDriver::Options options{testScenes(), "GamePlay", {}};
        options.shareSheet = &sheet;
        driver = std::make_unique<SceneDriver>(options);
        Stage &stage = driver->stage();
        sheet.drawOn(stage.overlayLayer(), &stage.engine(), [&stage] { stage.postFocus(true); });
    }

    void finishTheMatch()
    {
        open({.sets = 1, .points = 15});
        setScore(14, 0);
        pointFor(1);
        tapAndWait("resultOKBtn");
    }
    void shareTheSummary()
    {
        finishTheMatch();
        tapAndWait("shareBtn");
        waitForTheDialog();
    }
    // The file is written off the UI thread, in its own time.
    void waitForTheDialog()
    {
        for (int frame = 0; frame < 3000 && !dialog(); ++frame) {
            QThread::msleep(2);
            run(*driver, "frames 1");
        }
    }
    QString title()
    {
        return dialog()->findChild<QQuickItem *>("title")->property("text").toString();
    }
    QQuickItem *dialog()
    {
        return driver->stage().overlayLayer()->findChild<QQuickItem *>("shareDialog");
    }
    // A finger on one of the dialog's buttons, hit-tested as any tap.
    void press(const char *button)
    {
        auto *item = dialog()->findChild<QQuickItem *>(QString::fromLatin1(button));
        ASSERT_TRUE(item) << button;
        sendTap(driver->stage().window(),
                item->mapToScene({item->width() / 2, item->height() / 2}));
        run(*driver, "frames 1");
    }
    QString picturePath()
    {
        return QDir(driver->device().cacheFolder()).filePath("shared img.png");
    }

    EventRecorder opened;
    FakeWebOpener folders{opened};
    DesktopShareSheet sheet{folders};
};

} // namespace

TEST_F(ShareDialogTest, ShowsWhereThePictureIsAndCopiesItsPictureAndText)
{
    shareTheSummary();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->findChild<QQuickItem *>("filePath")->property("text"), picturePath());
    EXPECT_EQ(title(), "Picture saved");

    press("copyText");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Tap the square\n\nDownload the app 'Rallymark' on play store at \n"
              "https://play.google.com/store/apps/details?id=app.rallymark");
    press("copyPicture");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1080, 1920));
    press("openFolder");
    const QJsonArray urls = opened.events();
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0]["url"],
              QUrl::fromLocalFile(driver->device().cacheFolder()).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(dialog()) << "the dialog stays until Close";
}

TEST_F(ShareDialogTest, CloseEndsTheShareAndGivesTheSummarysButtonsBack)
{
    shareTheSummary();
    ASSERT_TRUE(dialog());
    run(*driver, "wait 2");
    EXPECT_TRUE(visible("gamePlayManager.shareDetails"));
    EXPECT_FALSE(visible("gamePlayManager.mainMenuBtnOnFinal"));

    press("close");
    run(*driver, "wait 0.2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(visible("gamePlayManager.shareDetails"));
    EXPECT_TRUE(visible("gamePlayManager.mainMenuBtnOnFinal"));
    EXPECT_TRUE(visible("gamePlayManager.shareBtnOnFinal"));
}

TEST_F(ShareDialogTest, TheBackKeyClosesItAsCloseDoesAndNothingBeneath)
{
    shareTheSummary();
    ASSERT_TRUE(dialog());
    driver->stage().window().requestActivate();
    QCoreApplication::processEvents();
    QTest::keyClick(&driver->stage().window(), Qt::Key_Escape);
    run(*driver, "wait 0.2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(visible("gamePlayManager.mainMenuBtnOnFinal"));
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
}

TEST_F(ShareDialogTest, AScoresheetsPdfIsSaidToBeAPdfAndIsCopiedAsAFile)
{
    finishTheMatch();
    tapAndWait("openScoresheetClick", "0.6");
    tapAndWait("exportPdfClick");
    waitForTheDialog();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(title(), "PDF saved");
    const QString path = dialog()->findChild<QQuickItem *>("filePath")->property("text").toString();
    EXPECT_TRUE(path.endsWith(".pdf")) << path.toStdString();
    EXPECT_FALSE(dialog()->findChild<QQuickItem *>("copyPicture")) << "a PDF is no picture";

    press("copyFile");
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
}

// The picture is the whole canvas at its own size, whatever the window's shape and size.
class SharePictureSize : public ScoringTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(SharePictureSize, IsTheCanvasAtTenEightyByNineteenTwenty)
{
    run(*driver, QStringLiteral("window %1 %2").arg(GetParam().width()).arg(GetParam().height()));
    open({.sets = 1, .points = 15});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    tapAndWait("shareBtn");
    const QString path = QDir(driver->device().cacheFolder()).filePath("shared img.png");
    for (int frame = 0; frame < 600 && !QFile::exists(path); ++frame)
        run(*driver, "frames 1");
    const QImage picture(path);
    ASSERT_EQ(picture.size(), QSize(1080, 1920));
    // The summary panel's own corner, not a bar beside or above the canvas.
    EXPECT_EQ(picture.pixelColor(2, 2).rgb(), QColor(0x10, 0x1c, 0x33).rgb());
    const QColor title = picture.pixelColor(540, 245);
    EXPECT_NE(title, picture.pixelColor(5, 5)) << "the result line is in the picture";
}

INSTANTIATE_TEST_SUITE_P(Windows, SharePictureSize,
                         ::testing::Values(QSize(450, 800), QSize(1080, 1920), QSize(1920, 1080),
                                           QSize(2400, 1080), QSize(1280, 800)),
                         [](const auto &info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });
