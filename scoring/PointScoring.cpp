// The four point buttons: a point won, with the serve, the serve runs and the side-out rotation;
// a point taken back; the running score; the end of a set by reaching the target.
#include "scoring/gamePlayManager.h"

#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "match/Rally.h"
#include "match/SetRows.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"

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
        const auto index = static_cast<std::size_t>(teamNumber(team) - 1);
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

// The rules are the match model's (match/Rally.h); this shows what they give and journals it.
void gamePlayManager::pointFor(Team team)
{
    if (setIsOver())
        return;
    Settings &settings = services().settings;
    const MatchEvent::Point point{
        team, {settings.getInt(MatchKey::trackServeA), settings.getInt(MatchKey::trackServeB)}};
    const PointOutcome outcome = scorePoint(settings, team, matchRules());
    showLineup(team, outcome.lineup);
    side(team).score->setText(QString::number(outcome.points));
    appendRunningScore(team);
    journalEvent(point);

    if (outcome.setEnd.winner)
        startSetEnd(*outcome.setEnd.winner);
    else
        startTechnicalTimeoutIfDue();
    differenceOfTwo = outcome.setEnd.deuce;
    showServe(team);
}

void gamePlayManager::takeBackFrom(Team team)
{
    if (setIsOver())
        return;
    const TakeBackOutcome outcome = takeBackPoint(
        services().settings, team, currentSetRallies(services().journal.events()), matchRules());
    side(team).score->setText(QString::number(outcome.points));
    if (outcome.removal)
        showRemoval(*outcome.removal);
    journalEvent(MatchEvent::TakeBack{team, outcome.removal.has_value()});
}

void gamePlayManager::showRemoval(const RallyRemoval &removal)
{
    showLineup(Team::A, removal.lineups[0]);
    showLineup(Team::B, removal.lineups[1]);
    if (removal.serveChanged)
        showServe(removal.serve == teamNumber(Team::A) ? Team::A : Team::B);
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

// A withdrawn rally leaves the running score as it stood before it.
void gamePlayManager::trimRunningScore()
{
    const Settings &settings = services().settings;
    const std::optional<int> set =
        runningScoreSet(settings.getInt(MatchKey::Set), settings.getInt(MatchKey::CurrentSet));
    if (!set)
        return;
    for (const Team team : {Team::A, Team::B}) {
        Label *label = runningScoreLabel(*set, team);
        const QString text = label->text();
        label->setText(text.left(std::max<qsizetype>(text.lastIndexOf(u' '), 0)));
    }
}
