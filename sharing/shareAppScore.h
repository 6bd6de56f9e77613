#pragma once

#include "platform/widgets/Widget.h"
#include "sharing/ScreenshotShare.h"

// The share panel of the final summary: the summary's two buttons are hidden while its picture is
// taken and come back when the share is over.
class shareAppScore : public ScreenshotShare
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareAppScore)
    Q_PROPERTY(Widget *mainMenuBtn MEMBER mainMenuBtn)
    Q_PROPERTY(Widget *shareBtn MEMBER shareBtn)

public:
    using ScreenshotShare::ScreenshotShare;

protected:
    void finishShare() override
    {
        mainMenuBtn->show();
        shareBtn->show();
    }

private:
    Widget *mainMenuBtn = nullptr;
    Widget *shareBtn = nullptr;
};
