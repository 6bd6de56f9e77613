// The scoring screen's panels and ways out: the deciding set's point choice and serve screen, the
// line-up panel, the main-menu confirmation, the final summary's buttons.
#include "scoring/gamePlayManager.h"

#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "platform/engine/Stage.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "scoring/rotationGamePlay.h"
#include "state/MatchKeys.h"
#include "state/MatchReset.h"
#include "state/SceneNames.h"

void gamePlayManager::resultPointsOKBtn()
{
    btnClickSound->play();
    start(waitForresultPointsOKBtnClick());
}

Routine gamePlayManager::waitForresultPointsOKBtnClick()
{
    return after(0.3, &gamePlayManager::playDecidingSetToFifteen);
}

void gamePlayManager::playDecidingSetToFifteen()
{
    Settings &settings = services().settings;
    settings.setInt(MatchKey::donePointSelection, 1);
    settings.setInt(MatchKey::noOfPoints, 15);
    journalEvent(MatchEvent::decidingSet);
    serveScreen->show();
    serveTeamAName->setText(settings.getString(MatchKey::Team1Name));
    serveTeamBName->setText(settings.getString(MatchKey::Team2Name));
}

void gamePlayManager::serveTeamAClick()
{
    btnClickSound->play();
    start(waitForserveTeamAClick());
}

void gamePlayManager::serveTeamBClick()
{
    btnClickSound->play();
    start(waitForserveTeamBClick());
}

Routine gamePlayManager::waitForserveTeamAClick()
{
    return after(0.3, &gamePlayManager::pickFirstServe, Team::A);
}

Routine gamePlayManager::waitForserveTeamBClick()
{
    return after(0.3, &gamePlayManager::pickFirstServe, Team::B);
}

void gamePlayManager::pickFirstServe(Team team)
{
    serve1Image->setSwitchedOn(team == Team::A);
    serve2Image->setSwitchedOn(team == Team::B);
    Settings &settings = services().settings;
    settings.setInt(MatchKey::changingSet, 0);
    settings.setInt(MatchKey::serve, teamNumber(team));
    settings.setInt(MatchKey::Originalserve, teamNumber(team));
    journalEvent(MatchEvent::servePick);
}

void gamePlayManager::serveOkClick()
{
    btnClickSound->play();
    start(waitForserveOkClick());
}

Routine gamePlayManager::waitForserveOkClick()
{
    return after(0.3, &gamePlayManager::reloadScreen);
}

void gamePlayManager::reloadScreen()
{
    services().journal.continueOnNextEntry();
    stage().loadScene(SceneName::GamePlay);
}

void gamePlayManager::onLeftRotationClick()
{
    btnClickSound->play();
    start(waitForonLeftRotationClick());
}

void gamePlayManager::onRightRotationClick()
{
    btnClickSound->play();
    start(waitForonRightRotationClick());
}

Routine gamePlayManager::waitForonLeftRotationClick()
{
    return after(0.3, &gamePlayManager::openLineupPanel);
}

Routine gamePlayManager::waitForonRightRotationClick()
{
    return after(0.3, &gamePlayManager::openLineupPanel);
}

void gamePlayManager::openLineupPanel()
{
    rotationScreen->show();
    if (rotateGamePlay)
        rotateGamePlay->callIt();
}

void gamePlayManager::onBackClick()
{
    btnClickSound->play();
    start(waitForonBackClick());
}

Routine gamePlayManager::waitForonBackClick()
{
    return after(0.5, &gamePlayManager::hideWidget, rotationScreen);
}

void gamePlayManager::hideWidget(Widget *widget)
{
    widget->hide();
}

void gamePlayManager::mainMenuBtn()
{
    btnClickSound->play();
    start(waitFormainMenuBtnClick());
    start(waitforShow());
}

Routine gamePlayManager::waitFormainMenuBtnClick()
{
    return after(0.5, &gamePlayManager::showWidget, confirmationScreen);
}

void gamePlayManager::showWidget(Widget *widget)
{
    widget->show();
}

void gamePlayManager::confirmationYesBtn()
{
    btnClickSound->play();
    start(waitForconfirmationYesBtnClick());
}

Routine gamePlayManager::waitForconfirmationYesBtnClick()
{
    return after(0.5, &gamePlayManager::leaveToMainMenu);
}

void gamePlayManager::confirmationNoBtn()
{
    btnClickSound->play();
    start(waitForconfirmationNoBtnClick());
}

Routine gamePlayManager::waitForconfirmationNoBtnClick()
{
    return after(0.5, &gamePlayManager::hideWidget, confirmationScreen);
}

void gamePlayManager::mainMenuFinalBtn()
{
    btnClickSound->play();
    start(waitFormainMenuFinalBtnClick());
}

Routine gamePlayManager::waitFormainMenuFinalBtnClick()
{
    return after(0.5, &gamePlayManager::leaveToMainMenu);
}

void gamePlayManager::leaveToMainMenu()
{
    // An unfinished match is discarded; the journal keeps it as abandoned.
    if (services().journal.activeMatch() != 0)
        services().journal.abandon(
            services().journal.activeMatch(), MatchEvent::abandon,
            eventFacts(services().settings, time, services().calendar.now()));
    matchReset(services().settings);
    stage().loadScene(SceneName::MainMenu);
}

void gamePlayManager::shareBtn()
{
    btnClickSound->play();
    start(waitForShareBtnClick());
}

Routine gamePlayManager::waitForShareBtnClick()
{
    return after(0.3, &gamePlayManager::openSharePanel);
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
