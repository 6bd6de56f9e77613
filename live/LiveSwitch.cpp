#include "live/LiveSwitch.h"

#include "match/MatchEvents.h"
#include "platform/services/LivePage.h"
#include "platform/store/Journal.h"
#include "state/ButtonWaits.h"
#include "state/MatchInPlay.h"

void LiveSwitch::created()
{
    // The five set rows of a five-set match fill the place the scoring screen's switch stands in.
    if (liveButton)
        liveButton->setShown(services().match.matchState().format.rules.sets != 5);
    // Viewers of a match the app was stopped in reconnect by themselves to the same address.
    const std::vector<JournalEntry> &events = services().journal.events();
    if (!events.empty() && events.back().kind == MatchEvent::resume)
        services().live.startIfLeftOn();
}

void LiveSwitch::update(double deltaSeconds)
{
    Q_UNUSED(deltaSeconds);
    const QString address = services().live.address();
    if (livePanel->isShown() && !address.isEmpty() && liveAddress->text() != address)
        showAddress(address);
}

void LiveSwitch::showAddress(const QString &address)
{
    liveAddress->setText(address.isEmpty() ? tr("The live page could not start.") : address);
    liveQr->setText(address);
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

void LiveSwitch::boardSettingsClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &LiveSwitch::showBoardSettings);
}

void LiveSwitch::boardSettingsDoneClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &LiveSwitch::hideBoardSettings);
}

void LiveSwitch::showBoardSettings()
{
    boardPanel->show();
}

void LiveSwitch::hideBoardSettings()
{
    boardPanel->hide();
}

void LiveSwitch::showLive()
{
    showAddress(services().live.start());
    livePanel->show();
}

void LiveSwitch::stopLive()
{
    services().live.stop();
    closePanel();
}

void LiveSwitch::closePanel()
{
    boardPanel->hide();
    livePanel->hide();
}
