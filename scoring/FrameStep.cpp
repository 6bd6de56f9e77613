// The scoring screen's per-frame step.
#include "scoring/gamePlayManager.h"

#include "platform/store/Settings.h"
#include "match/SetRules.h"
#include "state/MatchKeys.h"

void gamePlayManager::update(double deltaSeconds)
{
    if (serve1Image->isSwitchedOn() || serve2Image->isSwitchedOn())
        serveOkBtn->show();
    if (TimeOut)
        countDownTimeout(deltaSeconds);
    if (!timeBool)
        runClock(deltaSeconds);

    const Settings &settings = services().settings;
    const int teamAPoints = settings.getInt(MatchKey::TeamAScore);
    const int teamBPoints = settings.getInt(MatchKey::TeamBScore);
    team1Minus->setInteractable(teamAPoints >= 1 && !TimeOut);
    team2Minus->setInteractable(teamBPoints >= 1 && !TimeOut);

    const SetEndCheck check = checkSetEnd(teamAPoints, teamBPoints, settings.getInt(MatchKey::noOfPoints),
                                          differenceOfTwo, std::nullopt);
    if (check.winner)
        startSetEnd(*check.winner);
    differenceOfTwo = check.deuce;
}
