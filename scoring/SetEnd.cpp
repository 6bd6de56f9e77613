// The end of a set: the result panel and its message, the clock stopped, the set recorded 0.3 s
// later; then OK leads to the next set or, when the match is won, to the final summary.
#include "scoring/gamePlayManager.h"

#include "match/MatchEvents.h"
#include "match/MatchProjection.h"
#include "match/SetRows.h"
#include "platform/engine/Stage.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "scoring/ScoreTexts.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <utility>

namespace {

bool isMatchFormat(int sets)
{
    return setsToWinMatch(sets) > 0;
}

// The toss winner's sentence by what they chose; empty for a value the set-up never writes.
QString tossSentence(int choice)
{
    switch (choice) {
    case 1:
        return ScoreText::tossServe();
    case 2:
        return ScoreText::tossReceive();
    case 3:
        return ScoreText::tossCourt();
    default:
        return {};
    }
}

} // namespace

void gamePlayManager::startSetEnd(Team winner)
{
    setRecorded_ = false;
    // Counted before this set is recorded: the set that brings the last one needed wins the match.
    showSetEnd(winner, match_.team(winner).setsWon);
    start(waitforShow());
    downScoreDisplay();
}

// The result panel over the screen, the clock stopped, and the message naming the set or the
// match won.
void gamePlayManager::showSetEnd(Team winner, int setsWonBefore)
{
    setWinner_ = winner;
    resultDisplay->show();
    timeBool = true;
    team1Minus->setInteractable(false);
    team2Minus->setInteractable(false);

    const int sets = services().settings.getInt(MatchKey::Set);
    if (!isMatchFormat(sets))
        return;
    const bool matchWon = sets == 1 || setsWonBefore == setsToWinMatch(sets) - 1;
    showResultMessage(winner, matchWon);
    if (matchWon)
        own = true;
}

void gamePlayManager::showResultMessage(Team winner, bool matchWon)
{
    const QString name = services().settings.getString(MatchKey::teamNameKey(winner));
    if (Label *message = resultMessage())
        message->setComposedText(
            {TextPart::user(name),
             TextPart::fixed(matchWon ? ScoreText::matchWon() : ScoreText::setWon())});
}

void gamePlayManager::downScoreDisplay()
{
    clickThen(btnClickSound, waitFordownScoreDisplayClick());
}

Routine gamePlayManager::waitFordownScoreDisplayClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::recordSet);
}

void gamePlayManager::recordSet()
{
    setRecorded_ = true;
    const MatchState &match = storedMatch();
    if (!isMatchFormat(match.format.rules.sets))
        return;
    const std::array<int, 2> &scores = match.rally.scores;
    const Team winner = scores[1] < scores[0] ? Team::A : Team::B;
    // The set clock stopped at the set's end.
    journalServing(MatchEvent::SetEnd{winner, clockParts(time).join(ScoreText::durationSeparator)});
    showSetRows();
    showSetsWon();
    services().journal.updateSummary({{QStringLiteral("setsA"), match_.teams[0].setsWon},
                                      {QStringLiteral("setsB"), match_.teams[1].setsWon}});
}

void gamePlayManager::showSetsWon()
{
    setOwnTeam1->setText(QString::number(match_.teams[0].setsWon));
    setOwnTeam2->setText(QString::number(match_.teams[1].setsWon));
}

void gamePlayManager::resultUndoBtn()
{
    clickThen(btnClickSound, waitForresultUndoBtnClick());
}

Routine gamePlayManager::waitForresultUndoBtnClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::withdrawSetEnd);
}

// As if the set-ending rally had not happened: the set's recording, the point, its serve and
// rotation, its running-score entry and both serve runs go back to before it.
void gamePlayManager::withdrawSetEnd()
{
    if (!resultDisplay->isShown() || shareScreen->isShown() || !setRecorded_ || !setWinner_)
        return;
    const Team winner = *setWinner_;
    const std::vector<JournalEntry> &events = services().journal.events();
    // Only a point can be withdrawn: a set ended by a point taken back keeps its result.
    const auto point = std::find_if(events.rbegin(), events.rend(), [](const JournalEntry &event) {
        return event.kind == MatchEvent::point || event.kind == MatchEvent::takeBack;
    });
    if (point == events.rend() || point->kind != MatchEvent::point ||
        point->body.value(EventFact::team).toInt() != teamNumber(winner))
        return;

    storedMatch();
    journalServing(MatchEvent::Undo{winner});
    showMatch(match_);
    own = false;
    timeBool = false;
    setWinner_.reset();
    setRecorded_ = false;
    resultDisplay->hide();
    showSetRows();
    showSetsWon();
}

void gamePlayManager::resultOKBtn()
{
    clickThen(btnClickSound, waitForresultOKBtnClick());
}

Routine gamePlayManager::waitForresultOKBtnClick()
{
    return after(ButtonWait::scoring, &gamePlayManager::confirmResult);
}

void gamePlayManager::confirmResult()
{
    if (std::exchange(resultConfirmed, true))
        return;
    if (own) {
        showFinalSummary();
        journalServing(MatchEvent::MatchEnd{});
        services().journal.close(services().journal.activeMatch(), JournalState::finished);
    } else {
        beginNextSet();
    }
}

void gamePlayManager::showFinalSummary()
{
    shareScreen->show();
    start(waitforShow());
    if (const Label *message = resultMessage())
        finalResult->copyFrom(*message);
    setAndDate->setText(showDateTxt->text());

    const Settings &settings = services().settings;
    const QString team1 = settings.getString(MatchKey::Team1Name);
    const QString team2 = settings.getString(MatchKey::Team2Name);
    matchBetween->setComposedText(
        {TextPart::user(team1), TextPart::fixed(ScoreText::versus()), TextPart::user(team2),
         TextPart::fixed(
             QStringLiteral("  ") + QString::number(settings.getInt(MatchKey::ownTeamA)) +
             QStringLiteral(" - ") + QString::number(settings.getInt(MatchKey::ownTeamB)))});

    const int toss = settings.getInt(MatchKey::toss);
    if (toss != teamNumber(Team::A) && toss != teamNumber(Team::B))
        return;
    const QString sentence = tossSentence(settings.getInt(MatchKey::choiceSelected));
    if (sentence.isEmpty())
        return;
    matchSummary->setComposedText(
        {TextPart::user(toss == teamNumber(Team::A) ? team1 : team2), TextPart::fixed(sentence)});
}

void gamePlayManager::beginNextSet()
{
    storedMatch();
    journalServing(MatchEvent::NextSet{});
    services().journal.continueOnNextEntry();
    stage().loadScene(SceneName::GamePlay);
}

Routine gamePlayManager::waitforShow()
{
    co_await wait(3.0);
    // The scene may hold no ads controller; then nothing is asked for.
    if (inter)
        inter->ShowInterstitial();
}
