#include "sharing/socialShare.h"

#include "platform/services/WebOpener.h"
#include "sharing/ShareSettings.h"
#include "state/ButtonWaits.h"

#include <QUrl>

void socialShare::shareClick()
{
    clickThen(btnClickSound, waitForShareClick());
}

void socialShare::OnRateClick()
{
    clickThen(btnClickSound, waitForRateClick());
}

void socialShare::MoreGamesClick()
{
    clickThen(btnClickSound, waitForMoreGamesClick());
}

void socialShare::facebookClick()
{
    clickThen(btnClickSound, waitForfacebookClick());
}

void socialShare::TwitterClick()
{
    clickThen(btnClickSound, waitForTwitterClick());
}

void socialShare::GooglePlusClick()
{
    clickThen(btnClickSound, waitForGooglePlusClick());
}

void socialShare::instagramClick()
{
    clickThen(btnClickSound, waitForinstagramClick());
}

Routine socialShare::waitForShareClick()
{
    return after(ButtonWait::menu, &socialShare::showSharePanel);
}

Routine socialShare::waitForRateClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::storePage);
}

Routine socialShare::waitForMoreGamesClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::moreApps);
}

Routine socialShare::waitForfacebookClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::facebookPage);
}

Routine socialShare::waitForTwitterClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::twitterPage);
}

Routine socialShare::waitForGooglePlusClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::googlePlusPage);
}

Routine socialShare::waitForinstagramClick()
{
    return after(ButtonWait::menu, &socialShare::openAddress, ShareSetting::instagramPage);
}

void socialShare::showSharePanel()
{
    shareImage->show();
}

void socialShare::openAddress(QString address)
{
    services().web.open(QUrl(address));
}
