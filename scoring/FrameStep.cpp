// The scoring screen's per-frame step, and when it next needs a frame.
#include "scoring/gamePlayManager.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

#include <cmath>

namespace {

bool serveChosen(const ImageWidget &team1, const ImageWidget &team2)
{
    return team1.isSwitchedOn() || team2.isSwitchedOn();
}

bool minusTappable(int points, bool timeoutRuns)
{
    return points >= 1 && !timeoutRuns;
}

// Until the clock's whole seconds go up by one.
double untilClockTurns(double seconds)
{
    return std::floor(seconds) + 1 - seconds;
}

// Until the countdown's whole seconds go down by one: at once from a whole number.
double untilCountdownTurns(double secondsLeft)
{
    return secondsLeft - std::floor(secondsLeft);
}

} // namespace

void gamePlayManager::update(double deltaSeconds)
{
    // The step reads the set in play's scores and target; a tap's handler takes the whole store.
    if (storeMovedScores())
        storedMatch();
    if (serveChosen(*serve1Image, *serve2Image))
        serveOkBtn->show();
    if (TimeOut)
        countDownTimeout(deltaSeconds);
    if (!timeBool)
        runClock(deltaSeconds);

    showMinusButtons();
    // A point ends its set at once; a point taken back may leave a set won, which ends here.
    const SetEndCheck check = match_.setEnd();
    if (check.winner && !setIsOver())
        startSetEnd(*check.winner);
    differenceOfTwo = check.deuce;
}

// Keys written beside the screen since its last step that the step itself reads.
bool gamePlayManager::storeMovedScores() const
{
    const Settings &settings = services().settings;
    return settings.getInt(MatchKey::TeamAScore) != match_.rally.scores[0] ||
           settings.getInt(MatchKey::TeamBScore) != match_.rally.scores[1] ||
           settings.getInt(MatchKey::CurrentSet) != match_.set ||
           settings.getInt(MatchKey::noOfPoints) != match_.format.points ||
           settings.getInt(MatchKey::Set) != match_.format.rules.sets;
}

// A point is taken back only from a score, and not while a timeout runs.
void gamePlayManager::showMinusButtons()
{
    team1Minus->setInteractable(minusTappable(match_.rally.scores[0], TimeOut));
    team2Minus->setInteractable(minusTappable(match_.rally.scores[1], TimeOut));
}

// The step changes something in the next frame while what it keeps is out of date (the serve's
// OK button, the minus buttons, a set won by a point taken back, scores written beside the screen
// since its last step); else only when the clock or the countdown reaches its next whole second.
FrameDemand gamePlayManager::frameDemand() const
{
    const std::array<int, 2> &scores = match_.rally.scores;
    const bool outOfDate = (serveChosen(*serve1Image, *serve2Image) && !serveOkBtn->isShown()) ||
                           storeMovedScores() ||
                           team1Minus->isInteractable() != minusTappable(scores[0], TimeOut) ||
                           team2Minus->isInteractable() != minusTappable(scores[1], TimeOut) ||
                           (!setIsOver() && match_.setWinner());
    FrameDemand demand = FrameDemand::nextFrameWhen(outOfDate);
    if (TimeOut)
        demand = demand.earliest(FrameDemand::after(untilCountdownTurns(timeOutTime)));
    if (!timeBool)
        demand = demand.earliest(FrameDemand::after(untilClockTurns(time)));
    return demand;
}
