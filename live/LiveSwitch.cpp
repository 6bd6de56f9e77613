#include "live/LiveSwitch.h"

#include "platform/services/LivePage.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"

namespace {

const QString notStarted = QStringLiteral("The live page could not start.");

} // namespace

void LiveSwitch::created()
{
    // The five set rows of a five-set match fill the place the scoring screen's switch stands in.
    if (liveButton)
        liveButton->setShown(services().settings.getInt(MatchKey::Set) != 5);
}

void LiveSwitch::liveClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &LiveSwitch::showLive);
}

void LiveSwitch::liveStopClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &LiveSwitch::stopLive);
}

void LiveSwitch::liveCloseClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &LiveSwitch::closePanel);
}

void LiveSwitch::showLive()
{
    const QString address = services().live.start();
    liveAddress->setText(address.isEmpty() ? notStarted : address);
    liveQr->setText(address);
    livePanel->show();
}

void LiveSwitch::stopLive()
{
    services().live.stop();
    closePanel();
}

void LiveSwitch::closePanel()
{
    livePanel->hide();
}
