#include "live/LiveSwitch.h"

#include "platform/services/LivePage.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

namespace {

const QString notStarted = QStringLiteral("The live page could not start.");

} // namespace

void LiveSwitch::created()
{
    // The five set rows of a five-set match fill the place the switch stands in.
    liveButton->setShown(services().settings.getInt(MatchKey::Set) != 5);
}

void LiveSwitch::liveClick()
{
    btnClickSound->play();
    start(waitForliveClick());
}

void LiveSwitch::liveStopClick()
{
    btnClickSound->play();
    start(waitForliveStopClick());
}

void LiveSwitch::liveCloseClick()
{
    btnClickSound->play();
    start(waitForliveCloseClick());
}

Routine LiveSwitch::waitForliveClick()
{
    return after(0.3, &LiveSwitch::showLive);
}

Routine LiveSwitch::waitForliveStopClick()
{
    return after(0.3, &LiveSwitch::stopLive);
}

Routine LiveSwitch::waitForliveCloseClick()
{
    return after(0.3, &LiveSwitch::closePanel);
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
