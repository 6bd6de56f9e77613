// The four point buttons: a point won, with the serve, the serve runs and the side-out rotation;
// a point taken back; the running score; the end of a set by reaching the target.
#include "scoring/gamePlayManager.h"

#include "platform/store/Settings.h"
#include "scoring/SetRows.h"
#include "scoring/SetRules.h"
#include "state/MatchKeys.h"

void gamePlayManager::addTeam1()
{
    btnClickSound->play();
    start(waitForaddTeam1Click());
}

void gamePlayManager::lessTeam1()
{
    btnClickSound->play();
    start(waitForlessTeam1Click());
}

void gamePlayManager::addTeam2()
{
    btnClickSound->play();
    start(waitForaddTeam2Click());
}

void gamePlayManager::lessTeam2()
{
    btnClickSound->play();
    start(waitForlessTeam2Click());
}

Routine gamePlayManager::waitForaddTeam1Click()
{
    return after(0.3, &gamePlayManager::pointFor, Team::A);
}

Routine gamePlayManager::waitForlessTeam1Click()
{
    return after(0.3, &gamePlayManager::takeBackFrom, Team::A);
}

Routine gamePlayManager::waitForaddTeam2Click()
{
    return after(0.3, &gamePlayManager::pointFor, Team::B);
}

Routine gamePlayManager::waitForlessTeam2Click()
{
    return after(0.3, &gamePlayManager::takeBackFrom, Team::B);
}

void gamePlayManager::showLineup(Team team, const Lineup &lineup)
{
    const Side widgets = side(team);
    for (std::size_t slot = 0; slot < widgets.lineup.size(); ++slot)
        widgets.lineup[slot]->setText(lineup[slot]);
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

void gamePlayManager::pointFor(Team team)
{
    if (setIsOver())
        return;
    Settings &settings = services().settings;
    const Team other = otherTeam(team);
    settings.setInt(MatchKey::serveRunKey(other), 0);
    settings.setInt(MatchKey::serveRunKey(team), settings.getInt(MatchKey::serveRunKey(team)) + 1);

    const bool sideOut = settings.getInt(MatchKey::serve) != teamNumber(team);
    Lineup lineup = readLineup(settings, team);
    if (sideOut) {
        lineup = rotatedForward(lineup);
        writeLineup(settings, team, lineup);
    }
    showLineup(team, lineup);
    sideOuts_[teamNumber(team) - 1].push_back(sideOut);

    const int points = settings.getInt(MatchKey::scoreKey(team)) + 1;
    settings.setInt(MatchKey::scoreKey(team), points);
    side(team).score->setText(QString::number(points));
    appendRunningScore(team);

    const int target = settings.getInt(MatchKey::noOfPoints);
    if (isSetTarget(target)) {
        const PointVerdict verdict =
            judgePoint(points, settings.getInt(MatchKey::scoreKey(other)), target);
        if (verdict.setWon) {
            startSetEnd(team);
            differenceOfTwo = false;
        }
        if (verdict.deuceFrom)
            differenceOfTwo = true;
    }

    settings.setInt(MatchKey::serve, teamNumber(team));
    showServe(team);
}

void gamePlayManager::takeBackFrom(Team team)
{
    if (setIsOver())
        return;
    Settings &settings = services().settings;
    const int points = settings.getInt(MatchKey::scoreKey(team)) - 1;
    settings.setInt(MatchKey::scoreKey(team), points);
    side(team).score->setText(QString::number(points));
    if (points < 0)
        return;

    std::vector<bool> &sideOuts = sideOuts_[teamNumber(team) - 1];
    const bool pointWonTheServe = !sideOuts.empty() && sideOuts.back();
    if (!sideOuts.empty())
        sideOuts.pop_back();
    if (pointWonTheServe) {
        const Lineup lineup = rotatedBack(readLineup(settings, team));
        writeLineup(settings, team, lineup);
        showLineup(team, lineup);
        showServe(otherTeam(team));
        settings.setInt(MatchKey::serve, teamNumber(otherTeam(team)));
    }
    settings.setInt(MatchKey::serveRunKey(team), settings.getInt(MatchKey::serveRunKey(team)) - 1);
}

void gamePlayManager::appendRunningScore(Team team)
{
    const Settings &settings = services().settings;
    const std::optional<int> set =
        runningScoreSet(settings.getInt(MatchKey::Set), settings.getInt(MatchKey::CurrentSet));
    if (!set)
        return;
    Label *scorer = runningScoreLabel(*set, team);
    Label *other = runningScoreLabel(*set, otherTeam(team));
    scorer->setText(scorer->text() + u' ' + side(team).score->text());
    other->setText(other->text() + QStringLiteral(" -"));
}
