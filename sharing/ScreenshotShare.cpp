#include "sharing/ScreenshotShare.h"

#include "platform/engine/Stage.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/ScreenshotFiles.h"
#include "platform/services/ShareSheet.h"
#include "platform/widgets/Widget.h"
#include "sharing/ShareSettings.h"
#include "state/ButtonWaits.h"

#include <QDir>
#include <QQuickItem>

namespace {

const QString intentClass = QStringLiteral("android.content.Intent");

} // namespace

void ScreenshotShare::enabled()
{
    OnShareButtonClick();
}

void ScreenshotShare::OnShareButtonClick()
{
    shareSubject = ShareSetting::subject;
    shareMessage = ShareSetting::message();
    ShareScreenshot();
}

void ScreenshotShare::ShareScreenshot()
{
    if (isProcessing)
        return;
    start(ShareScreenshotInAnroid());
}

QString ScreenshotShare::screenshotPath() const
{
    return QDir(services().device.cacheFolder()).filePath(ShareSetting::fileName);
}

Routine ScreenshotShare::ShareScreenshotInAnroid()
{
    isProcessing = true;
    co_await endOfFrame();

    // Captured on the UI thread at the end of the frame that shows the panel; encoded and written
    // on a worker thread, so no frame waits for the PNG.
    writing_ = services().screenshots.savePng(stage().grabCanvas(), screenshotPath());
    co_await waitUntil([this] { return writing_.isFinished(); });
    const SavedFile saved = writing_.result();
    if (!saved.isComplete()) {
        // A share sheet must never get half a file. The share ends at once, so the scorer gets the
        // buttons back and can try again once the disk has room.
        services().log.line(
            QStringLiteral("Screenshot not saved to %1: %2").arg(saved.path, saved.error));
        endShare();
        co_return;
    }

    services().shareSheet.share(saved.path, ShareSetting::sheetSubject(), shareMessage);
    co_await wait(ButtonWait::menu);
    if (!services().device.isDesktopPreview())
        requestAndroidChooser(saved.path);
    co_await waitUntil([this] { return isFocus; });
}

void ScreenshotShare::requestAndroidChooser(const QString &path)
{
    AndroidBridge &android = services().android;
    const JavaObject intent = android.construct(intentClass, {});
    android.call(intent, QStringLiteral("setAction"),
                 {android.staticField(intentClass, QStringLiteral("ACTION_SEND"))});
    const QVariant uri =
        android.callStatic(QStringLiteral("android.net.Uri"), QStringLiteral("parse"),
                           {QStringLiteral("file://") + path});
    android.call(intent, QStringLiteral("putExtra"),
                 {android.staticField(intentClass, QStringLiteral("EXTRA_STREAM")), uri});
    android.call(intent, QStringLiteral("setType"), {QStringLiteral("image/png")});
    android.call(intent, QStringLiteral("putExtra"),
                 {android.staticField(intentClass, QStringLiteral("EXTRA_SUBJECT")), shareSubject});
    android.call(intent, QStringLiteral("putExtra"),
                 {android.staticField(intentClass, QStringLiteral("EXTRA_TEXT")), shareMessage});
    const JavaObject activity = android.currentActivity();
    const QVariant chooser =
        android.callStatic(intentClass, QStringLiteral("createChooser"),
                           {QVariant::fromValue(intent), ShareSetting::chooserTitle()});
    android.call(activity, QStringLiteral("startActivity"), {chooser});
}

void ScreenshotShare::applicationFocus(bool hasFocus)
{
    isFocus = hasFocus;
    start(waitForScreenChange());
}

Routine ScreenshotShare::waitForScreenChange()
{
    co_await wait(0.1);
    endShare();
}

void ScreenshotShare::endShare()
{
    isProcessing = false;
    finishShare();
    // Hiding the panel ends whatever is still waiting: the share and the other finishes.
    if (auto *panel = qobject_cast<Widget *>(object()))
        panel->hide();
}
