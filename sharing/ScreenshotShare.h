#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/services/ScreenshotFiles.h"

// A share panel's controller: as soon as its panel is shown it captures the whole screen, writes
// it as a PNG into the cache folder and hands it to the share sheet (and, on a phone, to Android's
// own chooser); the panel hides itself 0.1 s after the app loses or regains the focus, or at once
// when the picture could not be written.
class ScreenshotShare : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the share panels' controllers")

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OnShareButtonClick();

protected:
    void enabled() override;
    void applicationFocus(bool hasFocus) override;
    // What a share panel does once its share is over, before it hides itself.
    virtual void finishShare() {}

private:
    void ShareScreenshot();
    Routine ShareScreenshotInAnroid();
    Routine waitForScreenChange();
    void endShare();
    QString screenshotPath() const;
    void requestAndroidChooser(const QString &path);

    bool isFocus = false;
    QString shareSubject;
    QString shareMessage;
    bool isProcessing = false;
    // The screenshot being written; kept here rather than in the routine's frame, where GCC 12
    // mishandles a copied future captured by a co_await's predicate.
    QFuture<SavedFile> writing_;
};
