#include "tests/scoring/ScoringFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// The final summary of a one-set match, with its share button at hand.
class ShareTest : public ScoringTest
{
protected:
    void openSummary()
    {
        open({.sets = 1, .points = 15});
        setScore(14, 0);
        pointFor(1);
        tapAndWait("resultOKBtn");
        driver->recorder().take();
    }
    QString screenshotPath()
    {
        return QDir(driver->device().cacheFolder()).filePath("shared img.png");
    }
    QJsonArray eventsOf(const QString &type)
    {
        QJsonArray found;
        for (const QJsonValue &event : driver->recorder().events()) {
            if (event["type"] == type)
                found.append(event);
        }
        return found;
    }
    // Runs frames until the background write has finished and the share sheet was asked.
    void waitForShareRequest()
    {
        for (int frame = 0; frame < 600 && recorded({{"type", "share"}}) == 0; ++frame)
            run(*driver, "frames 1");
    }
    const QString message = "\nDownload the app 'Rallymark' on play store at \n"
                            "https://play.google.com/store/apps/details?id=app.rallymark";
};

} // namespace

// The words beside the picture in the scorer's language, the store's address as it is.
TEST_F(ShareTest, TheSharedWordsSpeakTheScorersLanguage)
{
    run(*driver, "language de");
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();
    const QJsonArray shares = eventsOf("share");
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares[0]["subject"], "Tippe auf das Quadrat");
    EXPECT_EQ(shares[0]["text"], "\nLade die App 'Rallymark' im Play Store: \n"
                                 "https://play.google.com/store/apps/details?id=app.rallymark");
}

TEST_F(ShareTest, ASharesTheSummaryAsAPngThroughTheShareSheetAndThenAndroidsChooser)
{
    driver->device().desktopPreview = false;
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();

    const QJsonArray files = eventsOf("file");
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0]["path"], screenshotPath());
    EXPECT_GT(files[0]["bytes"].toInt(), 1000);
    EXPECT_EQ(QFileInfo(screenshotPath()).size(), files[0]["bytes"].toInt());
    const QJsonArray shares = eventsOf("share");
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares[0]["file"], screenshotPath());
    EXPECT_EQ(shares[0]["subject"], "Tap the square");
    EXPECT_EQ(shares[0]["text"], message);
    EXPECT_EQ(recorded({{"type", "intent"}}), 0) << "the direct request waits half a second";

    run(*driver, "wait 0.5");
    QStringList calls;
    for (const QJsonValue &call : eventsOf("intent")) {
        const QString name = call["call"] == "call" || call["call"] == "callStatic"
                                 ? call["method"].toString()
                                 : call["call"].toString();
        if (call["call"] != "staticField")
            calls.append(name);
    }
    EXPECT_EQ(calls,
              (QStringList{"construct", "setAction", "parse", "putExtra", "setType", "putExtra",
                           "putExtra", "currentActivity", "createChooser", "startActivity"}));
    const QJsonArray intents = eventsOf("intent");
    const auto argumentsOf = [&](const QString &method, int nth) {
        int seen = 0;
        for (const QJsonValue &call : intents) {
            if (call["method"] == method && seen++ == nth)
                return call["arguments"].toArray();
        }
        return QJsonArray();
    };
    EXPECT_EQ(argumentsOf("setAction", 0)[0], "android.content.Intent.ACTION_SEND");
    EXPECT_EQ(argumentsOf("parse", 0)[0], "file://" + screenshotPath());
    EXPECT_EQ(argumentsOf("setType", 0)[0], "image/png");
    EXPECT_EQ(argumentsOf("putExtra", 1),
              (QJsonArray{"android.content.Intent.EXTRA_SUBJECT", "Rallymark App"}));
    EXPECT_EQ(argumentsOf("putExtra", 2),
              (QJsonArray{"android.content.Intent.EXTRA_TEXT", message}));
    EXPECT_EQ(argumentsOf("createChooser", 0)[1], "Share your high score");
}

TEST_F(ShareTest, TheSummarysButtonsComeBackOnlyWhenTheFocusChangesAndThePanelHides)
{
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();
    run(*driver, "wait 2");
    EXPECT_TRUE(visible("gamePlayManager.shareDetails"));
    EXPECT_FALSE(visible("gamePlayManager.mainMenuBtnOnFinal"));

    run(*driver, "focus lost");
    run(*driver, "wait 0.05");
    EXPECT_TRUE(visible("gamePlayManager.shareDetails"));
    run(*driver, "wait 0.1");
    EXPECT_FALSE(visible("gamePlayManager.shareDetails"));
    EXPECT_TRUE(visible("gamePlayManager.mainMenuBtnOnFinal"));
    EXPECT_TRUE(visible("gamePlayManager.shareBtnOnFinal"));
}

TEST_F(ShareTest, AFocusChangeSoonAfterTheShareSheetEndsTheShareBeforeTheDirectRequest)
{
    driver->device().desktopPreview = false;
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();
    run(*driver, "wait 0.2");
    run(*driver, "focus lost");
    run(*driver, "wait 1");
    EXPECT_EQ(recorded({{"type", "intent"}}), 0);
    EXPECT_FALSE(visible("gamePlayManager.shareDetails"));
}

TEST_F(ShareTest, ASecondShareReplacesTheFileAndAPanelShownAgainMidShareStartsNothing)
{
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();
    // Shown again while the share still waits for the focus: the same share goes on.
    auto *panel = driver->stage().sceneRoot()->findChild<Widget *>("shareDetails");
    panel->hide();
    panel->show();
    run(*driver, "wait 1");
    EXPECT_EQ(recorded({{"type", "file"}}), 1);

    run(*driver, "focus lost");
    run(*driver, "wait 0.2");
    run(*driver, "focus gained");
    run(*driver, "wait 0.2");
    tapAndWait("shareBtn");
    waitForShareRequest();
    run(*driver, "wait 0.1");
    const QJsonArray files = eventsOf("file");
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[1]["path"], files[0]["path"]);
    EXPECT_EQ(recorded({{"type", "share"}}), 2);
}

TEST_F(ShareTest, ThePictureShowsTheSummaryWithTheSharePanelInPlaceOfItsButtons)
{
    openSummary();
    tapAndWait("shareBtn");
    waitForShareRequest();
    const QImage picture(screenshotPath());
    ASSERT_EQ(picture.size(), QSize(1080, 1920));
    EXPECT_FALSE(picture.hasAlphaChannel()) << "24-bit RGB";
    // The main-menu button's white outline would be at its left edge; the share panel's own
    // caption stands there instead, over the summary's background.
    const QColor edge = picture.pixelColor(84, 1775);
    EXPECT_FALSE(edge.red() > 200 && edge.green() > 200 && edge.blue() > 200);
    const QColor title = picture.pixelColor(540, 245);
    EXPECT_NE(title, picture.pixelColor(5, 5)) << "the result line is in the picture";
}

TEST_F(ShareTest, AFileThatCannotBeWrittenIsLoggedNeverSharedAndCanBeSharedAgainLater)
{
    openSummary();
    QDir(driver->device().cacheFolder()).mkpath("shared img.png/inside");
    tapAndWait("shareBtn");
    for (int frame = 0; frame < 300; ++frame)
        run(*driver, "frames 1");
    EXPECT_EQ(recorded({{"type", "share"}}), 0);
    EXPECT_GT(recorded({{"type", "log"}}, "text", "Screenshot not saved to "), 0);
    EXPECT_FALSE(visible("gamePlayManager.shareDetails"));
    EXPECT_TRUE(visible("gamePlayManager.shareBtnOnFinal"));
    EXPECT_TRUE(visible("gamePlayManager.mainMenuBtnOnFinal"));

    QDir(screenshotPath()).removeRecursively();
    tapAndWait("shareBtn");
    waitForShareRequest();
    EXPECT_EQ(recorded({{"type", "share"}}), 1);
}
