#pragma once

#include "sharing/ScreenshotShare.h"

// The share panel of the link row: shares a screenshot with the panel itself in it.
class shareApp : public ScreenshotShare
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareApp)

public:
    using ScreenshotShare::ScreenshotShare;
};
