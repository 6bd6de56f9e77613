// The scoring screen's panels and ways out: the deciding set's point choice and serve screen, the
// line-up panel, the main-menu confirmation, the final summary's buttons.
#include "scoring/gamePlayManager.h"

#include "lineups/rotationGamePlay.h"
#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "platform/engine/Stage.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"
#include "state/MatchReset.h"
#include "state/SceneNames.h"

void gamePlayManager::resultPointsOKBtn()
{
    clickThen(btnClickSound, waitForresultPointsOKBtnClick());
}

Routine gamePlayManager::waitForresultPointsOKBtnClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::playDecidingSetToFifteen);
}

void gamePlayManager::playDecidingSetToFifteen()
{
    storedMatch();
    journalServing(MatchEvent::DecidingSet{});
    openServePick();
}

void gamePlayManager::openServePick()
{
    const Settings &settings = services().settings;
    serveScreen->show();
    serveTeamAName->setText(settings.getString(MatchKey::Team1Name));
    serveTeamBName->setText(settings.getString(MatchKey::Team2Name));
}

void gamePlayManager::serveTeamAClick()
{
    clickThen(btnClickSound, waitForserveTeamAClick());
}

void gamePlayManager::serveTeamBClick()
{
    clickThen(btnClickSound, waitForserveTeamBClick());
}

Routine gamePlayManager::waitForserveTeamAClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::pickFirstServe, Team::A);
}

Routine gamePlayManager::waitForserveTeamBClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::pickFirstServe, Team::B);
}

void gamePlayManager::pickFirstServe(Team team)
{
    serve1Image->setSwitchedOn(team == Team::A);
    serve2Image->setSwitchedOn(team == Team::B);
    storedMatch();
    journalServing(MatchEvent::ServePick{}, teamNumber(team));
}

void gamePlayManager::serveOkClick()
{
    clickThen(btnClickSound, waitForserveOkClick());
}

Routine gamePlayManager::waitForserveOkClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::reloadScreen);
}

void gamePlayManager::reloadScreen()
{
    services().journal.continueOnNextEntry();
    stage().loadScene(SceneName::GamePlay);
}

void gamePlayManager::onLeftRotationClick()
{
    clickThen(btnClickSound, waitForonLeftRotationClick());
}

void gamePlayManager::onRightRotationClick()
{
    clickThen(btnClickSound, waitForonRightRotationClick());
}

Routine gamePlayManager::waitForonLeftRotationClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::openLineupPanel);
}

Routine gamePlayManager::waitForonRightRotationClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::openLineupPanel);
}

void gamePlayManager::openLineupPanel()
{
    rotationScreen->show();
    if (rotateGamePlay)
        rotateGamePlay->callIt();
}

void gamePlayManager::onBackClick()
{
    clickThen(btnClickSound, waitForonBackClick());
}

Routine gamePlayManager::waitForonBackClick()
{
    return after(ButtonWait::menu, &gamePlayManager::hideWidget, rotationScreen);
}

void gamePlayManager::hideWidget(Widget *widget)
{
    widget->hide();
}

void gamePlayManager::mainMenuBtn()
{
    clickThen(btnClickSound, waitFormainMenuBtnClick());
    start(waitforShow());
}

Routine gamePlayManager::waitFormainMenuBtnClick()
{
    return after(ButtonWait::menu, &gamePlayManager::showWidget, confirmationScreen);
}

void gamePlayManager::showWidget(Widget *widget)
{
    widget->show();
}

void gamePlayManager::confirmationYesBtn()
{
    clickThen(btnClickSound, waitForconfirmationYesBtnClick());
}

Routine gamePlayManager::waitForconfirmationYesBtnClick()
{
    return after(ButtonWait::menu, &gamePlayManager::leaveToMainMenu);
}

void gamePlayManager::confirmationNoBtn()
{
    clickThen(btnClickSound, waitForconfirmationNoBtnClick());
}

Routine gamePlayManager::waitForconfirmationNoBtnClick()
{
    return after(ButtonWait::menu, &gamePlayManager::hideWidget, confirmationScreen);
}

void gamePlayManager::mainMenuFinalBtn()
{
    clickThen(btnClickSound, waitFormainMenuFinalBtnClick());
}

Routine gamePlayManager::waitFormainMenuFinalBtnClick()
{
    return after(ButtonWait::menu, &gamePlayManager::leaveToMainMenu);
}

void gamePlayManager::leaveToMainMenu()
{
    // An unfinished match is discarded; the journal keeps it as abandoned.
    if (services().journal.activeMatch() != 0)
        services().journal.abandon(
            services().journal.activeMatch(), MatchEvent::abandon,
            bodyOf(eventStamp(services().settings, time, services().calendar.now()),
                   MatchEvent::Abandon{}));
    matchReset(services().settings);
    stage().loadScene(SceneName::MainMenu);
}

void gamePlayManager::shareBtn()
{
    clickThen(btnClickSound, waitForShareBtnClick());
}

Routine gamePlayManager::waitForShareBtnClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::openSharePanel);
}

void gamePlayManager::openSharePanel()
{
    shareDetails->show();
    mainMenuBtnOnFinal->hide();
    shareBtnOnFinal->hide();
}

void gamePlayManager::gameManagerCallIt()
{
    for (const Team team : {Team::A, Team::B})
        showLineup(team, readLineup(services().settings, team));
}
