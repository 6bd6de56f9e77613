// The match clock, the two timeouts of each team in a set and the technical timeouts.
#include "scoring/gamePlayManager.h"

#include "match/MatchEvents.h"
#include "match/MatchProjection.h"
#include "match/TechnicalTimeouts.h"
#include "platform/store/Journal.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"
#include "state/PreferenceKeys.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString technicalCountdown(int secondsLeft)
{
    return QCoreApplication::translate("ScoreText", "Technical timeout %1").arg(secondsLeft);
}

} // namespace

void gamePlayManager::countDownTimeout(double deltaSeconds)
{
    timeOutTime -= deltaSeconds;
    showCountdown();
    if (static_cast<int>(std::trunc(timeOutTime)) > 0)
        return;
    timeOutCommontrue();
    timeOutTeam1Txt->setText(QString());
    timeOutTeam2Txt->setText(QString());
}

std::optional<RunningTimeout> gamePlayManager::runningTimeout() const
{
    if (!TimeOut || technicalTimeout_ || !(team1 || team2))
        return std::nullopt;
    return RunningTimeout{teamNumber(team1 ? Team::A : Team::B),
                          static_cast<int>(std::trunc(timeOutTime))};
}

void gamePlayManager::showCountdown()
{
    const int left = static_cast<int>(std::trunc(timeOutTime));
    if (technicalTimeout_)
        technicalTimeoutTxt->setText(technicalCountdown(left));
    else if (team1)
        timeOutTeam1Txt->setText(QString::number(left));
    else if (team2)
        timeOutTeam2Txt->setText(QString::number(left));
}

void gamePlayManager::runClock(double deltaSeconds)
{
    time += deltaSeconds;
    showClock();
}

void gamePlayManager::showClock()
{
    const QStringList parts = clockParts(time);
    hrLabel->setText(parts[0]);
    minLabel->setText(parts[1]);
    secLabel->setText(parts[2]);
}

std::array<Button *, 4> gamePlayManager::timeoutButtons() const
{
    return {tOut1Team1, tOut2Team1, tOut1Team2, tOut2Team2};
}

std::array<Button *, 4> gamePlayManager::pointButtons() const
{
    return {team1Add, team2Add, team1Minus, team2Minus};
}

void gamePlayManager::timeOut1team1()
{
    clickThen(btnClickSound, waitFotimeOut1team1Click());
}

void gamePlayManager::timeOut2team1()
{
    clickThen(btnClickSound, waitFotimeOut2team1Click());
}

void gamePlayManager::timeOut1team2()
{
    clickThen(btnClickSound, waitFotimeOut1team2Click());
}

void gamePlayManager::timeOut2team2()
{
    clickThen(btnClickSound, waitFotimeOut2team2Click());
}

Routine gamePlayManager::waitFotimeOut1team1Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::startTimeout, Team::A, 1);
}

Routine gamePlayManager::waitFotimeOut2team1Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::startTimeout, Team::A, 2);
}

Routine gamePlayManager::waitFotimeOut1team2Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::startTimeout, Team::B, 1);
}

Routine gamePlayManager::waitFotimeOut2team2Click()
{
    return after(ButtonWait::scoring, &gamePlayManager::startTimeout, Team::B, 2);
}

int gamePlayManager::timeoutOfButton(Team team, int button) const
{
    if (button == 2 && match_.team(team).timeouts[1] && matchRules().timeouts > 2)
        return 3;
    return button;
}

QList<int> gamePlayManager::secondTimeouts() const
{
    return {timeoutOfButton(Team::A, 2), timeoutOfButton(Team::B, 2)};
}

// A team has the rules' timeouts of a set: the buttons past them are never available.
void gamePlayManager::offerTimeoutsByRules()
{
    const int allowed = matchRules().timeouts;
    const std::array<Button *, 4> buttons = timeoutButtons();
    const std::size_t perTeam = buttons.size() / 2; // team 1's, then team 2's
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (static_cast<int>(i % perTeam) >= allowed)
            buttons[i]->setInteractable(false);
    }
}

void gamePlayManager::startTimeout(Team team, int button)
{
    storedMatch();
    const int timeout = timeoutOfButton(team, button);
    if (timeout > matchRules().timeouts)
        return;
    timeOutTime = matchRules().timeoutSeconds;
    (team == Team::A ? team1 : team2) = true;
    TimeOut = true;
    // A team's timeout called in the same moment takes the technical one's place.
    technicalTimeout_ = false;
    technicalTimeoutTxt->hide();
    timeOutCommonfalse();
    journalServing(MatchEvent::Timeout{team, timeout});
}

// After a point: the points wait for it as for a team's timeout, and no team's timeout is used.
void gamePlayManager::startTechnicalTimeoutIfDue()
{
    const Rules rules = matchRules();
    if (TimeOut ||
        (rules.technicalTimeoutsChosen() &&
         !services().preferences.isOn(Preference::technicalTimeouts)) ||
        !technicalTimeoutDue(rules, match_.technicalTimeouts, match_.set, match_.rally.scores[0],
                             match_.rally.scores[1]))
        return;
    timeOutTime = rules.technicalSeconds;
    TimeOut = true;
    technicalTimeout_ = true;
    technicalTimeoutTxt->setText(technicalCountdown(rules.technicalSeconds));
    technicalTimeoutTxt->show();
    timeOutCommonfalse();
    journalServing(MatchEvent::TechnicalTimeout{});
}

void gamePlayManager::timeOutCommonfalse()
{
    for (Button *button : timeoutButtons())
        button->setInteractable(false);
    for (Button *button : pointButtons())
        button->setInteractable(false);
}

void gamePlayManager::timeOutCommontrue()
{
    timeOutSound->play();
    TimeOut = false;
    team1 = false;
    team2 = false;
    technicalTimeout_ = false;
    technicalTimeoutTxt->hide();
    showButtons();
}

// While a timeout runs no point is tapped; a timeout used stays unavailable for the rest of the
// set.
void gamePlayManager::showButtons()
{
    const Settings &settings = services().settings;
    const std::array<QString, 4> keys{MatchKey::timeOutTeam11, MatchKey::timeOutTeam12,
                                      MatchKey::timeOutTeam21, MatchKey::timeOutTeam22};
    const std::array<Button *, 4> buttons = timeoutButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Team team = i < 2 ? Team::A : Team::B;
        // The third has no key: the fold alone knows it.
        const bool used = timeoutOfButton(team, int(i % 2) + 1) == 3
                              ? match_.team(team).timeouts[2]
                              : settings.getInt(keys[i]) == 1;
        buttons[i]->setInteractable(!TimeOut && !used);
    }
    offerTimeoutsByRules();
    emit secondTimeoutsChanged();
    for (Button *button : {team1Add, team2Add})
        button->setInteractable(!TimeOut);
    showMinusButtons();
}
