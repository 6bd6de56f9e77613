#include "sharing/socialShare.h"

#include "platform/services/WebOpener.h"
#include "sharing/ShareSettings.h"

#include <QUrl>

void socialShare::shareClick()
{
    btnClickSound->play();
    start(waitForShareClick());
}

void socialShare::OnRateClick()
{
    btnClickSound->play();
    start(waitForRateClick());
}

void socialShare::MoreGamesClick()
{
    btnClickSound->play();
    start(waitForMoreGamesClick());
}

void socialShare::facebookClick()
{
    btnClickSound->play();
    start(waitForfacebookClick());
}

void socialShare::TwitterClick()
{
    btnClickSound->play();
    start(waitForTwitterClick());
}

void socialShare::GooglePlusClick()
{
    btnClickSound->play();
    start(waitForGooglePlusClick());
}

void socialShare::instagramClick()
{
    btnClickSound->play();
    start(waitForinstagramClick());
}

Routine socialShare::waitForShareClick()
{
    return after(0.5, &socialShare::showSharePanel);
}

Routine socialShare::waitForRateClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::storePage);
}

Routine socialShare::waitForMoreGamesClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::moreApps);
}

Routine socialShare::waitForfacebookClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::facebookPage);
}

Routine socialShare::waitForTwitterClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::twitterPage);
}

Routine socialShare::waitForGooglePlusClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::googlePlusPage);
}

Routine socialShare::waitForinstagramClick()
{
    return after(0.5, &socialShare::openAddress, ShareSetting::instagramPage);
}

void socialShare::showSharePanel()
{
    shareImage->show();
}

void socialShare::openAddress(QString address)
{
    services().web.open(QUrl(address));
}
