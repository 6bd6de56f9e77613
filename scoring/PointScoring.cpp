// The four point buttons: a point won, with the serve, the serve runs and the side-out rotation;
// a point taken back; the end of a set by reaching the target. The screen shows the match state.
#include "scoring/gamePlayManager.h"

#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "match/Rally.h"
#include "match/SetRows.h"
#include "state/ButtonWaits.h"

void gamePlayManager::addTeam1()
{
    clickThen(btnClickSound, waitForaddTeam1Click());
}

void gamePlayManager::lessTeam1()
{
    clickThen(btnClickSound, waitForlessTeam1Click());
}

void gamePlayManager::addTeam2()
{
    clickThen(btnClickSound, waitForaddTeam2Click());
}

void gamePlayManager::lessTeam2()
{
    clickThen(btnClickSound, waitForlessTeam2Click());
}

Routine gamePlayManager::waitForaddTeam1Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::pointFor, Team::A);
}

Routine gamePlayManager::waitForlessTeam1Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::takeBackFrom, Team::A);
}

Routine gamePlayManager::waitForaddTeam2Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::pointFor, Team::B);
}

Routine gamePlayManager::waitForlessTeam2Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::takeBackFrom, Team::B);
}

void gamePlayManager::showLineup(Team team, const Lineup &lineup)
{
    const Side widgets = side(team);
    for (std::size_t slot = 0; slot < widgets.lineup.size(); ++slot)
        widgets.lineup[slot]->setText(lineup[slot]);
}

void gamePlayManager::showMatch(const MatchState &match)
{
    for (const Team team : {Team::A, Team::B}) {
        const auto index = teamIndex(team);
        showLineup(team, match.rally.lineups[index]);
        side(team).score->setText(QString::number(match.rally.scores[index]));
        if (const std::optional<int> set = runningScoreSet(match.format.rules.sets, match.set))
            runningScoreLabel(*set, team)
                ->setText(match.runningScores[static_cast<std::size_t>(*set - 1)][index]);
    }
    if (match.rally.serve == teamNumber(Team::A) || match.rally.serve == teamNumber(Team::B))
        showServe(match.rally.serve == teamNumber(Team::A) ? Team::A : Team::B);
}

void gamePlayManager::showServe(Team team)
{
    side(team).serveMarker->show();
    side(otherTeam(team)).serveMarker->hide();
}

// The result panel stays up until the next screen: once it shows, the set's score is final. Taps
// made just before the end land after it, and must neither score it again nor change its winner.
bool gamePlayManager::setIsOver() const
{
    return resultDisplay->isShown();
}

// The rules are the match model's (the fold of the tap's event, match/MatchFold.cpp): a tap
// journals its event and the screen shows the state it folds to.
void gamePlayManager::pointFor(Team team)
{
    if (setIsOver())
        return;
    journalServing(MatchEvent::Point{team, storedMatch().rally.runs});
    showMatch(match_);

    const SetEndCheck check = match_.setEnd();
    if (check.winner)
        startSetEnd(*check.winner);
    else
        startTechnicalTimeoutIfDue();
    differenceOfTwo = check.deuce;
}

void gamePlayManager::takeBackFrom(Team team)
{
    if (setIsOver())
        return;
    const MatchState &match = storedMatch();
    // Whether a point of the team stands to be removed, as the event records it.
    const bool removes =
        takenBack(match.rally, team, match.rallies, match.format.rules).removal.has_value();
    journalServing(MatchEvent::TakeBack{team, removes});
    showMatch(match_);
}
