// The end of a set: the result panel and its message, the clock stopped, the set recorded 0.3 s
// later; then OK leads to the next set or, when the match is won, to the final summary.
#include "scoring/gamePlayManager.h"

#include "platform/engine/Stage.h"
#include "platform/store/Settings.h"
#include "scoring/ScoreTexts.h"
#include "scoring/SetRows.h"
#include "scoring/SetRules.h"
#include "state/MatchKeys.h"
#include "state/NextSetStep.h"
#include "state/SceneNames.h"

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
        return ScoreText::tossServe;
    case 2:
        return ScoreText::tossReceive;
    case 3:
        return ScoreText::tossCourt;
    default:
        return {};
    }
}

} // namespace

void gamePlayManager::startSetEnd(Team winner)
{
    resultDisplay->show();
    start(waitforShow());
    timeBool = true;
    team1Minus->setInteractable(false);
    team2Minus->setInteractable(false);
    downScoreDisplay();

    const Settings &settings = services().settings;
    const int sets = settings.getInt(MatchKey::Set);
    if (!isMatchFormat(sets))
        return;
    // Counted before this set is recorded: the set that brings the last one needed wins the match.
    const int setsWonBefore = settings.getInt(MatchKey::setsWonKey(winner));
    const bool matchWon = sets == 1 || setsWonBefore == setsToWinMatch(sets) - 1;
    const QString name = settings.getString(MatchKey::teamNameKey(winner));
    if (Label *message = resultMessage())
        message->setComposedText(
            {TextPart::user(name), TextPart::fixed(matchWon ? ScoreText::matchWon : ScoreText::setWon)});
    if (matchWon)
        own = true;
}

void gamePlayManager::downScoreDisplay()
{
    btnClickSound->play();
    start(waitFordownScoreDisplayClick());
}

Routine gamePlayManager::waitFordownScoreDisplayClick()
{
    return after(0.3, &gamePlayManager::recordSet);
}

void gamePlayManager::recordSet()
{
    Settings &settings = services().settings;
    const int sets = settings.getInt(MatchKey::Set);
    if (!isMatchFormat(sets))
        return;
    const int teamAPoints = settings.getInt(MatchKey::TeamAScore);
    const int teamBPoints = settings.getInt(MatchKey::TeamBScore);
    if (const std::optional<SetRow> row = setRowFor(sets, settings.getInt(MatchKey::CurrentSet))) {
        const QString scoreKey = MatchKey::setScoreKey(sets, row->place);
        if (auto *scoreLabel = qobject_cast<Label *>(setRow(row->row)->child(1))) {
            scoreLabel->setText(QString::number(teamAPoints) + ScoreText::scoreSeparator
                                + QString::number(teamBPoints));
            settings.setString(scoreKey, scoreLabel->text());
        }
        shareLabel(row->place)->setText(settings.getString(scoreKey));

        const QString hourKey = MatchKey::hourKey(sets, row->place);
        const QString minKey = MatchKey::minKey(sets, row->place);
        const QString secKey = MatchKey::secKey(sets, row->place);
        settings.setString(hourKey, hrLabel->text());
        settings.setString(minKey, minLabel->text());
        settings.setString(secKey, secLabel->text());
        durationLabel(row->place)
            ->setText(QStringList{settings.getString(hourKey), settings.getString(minKey),
                                  settings.getString(secKey)}
                          .join(ScoreText::durationSeparator));
    }

    const Team winner = teamBPoints < teamAPoints ? Team::A : Team::B;
    settings.setInt(MatchKey::setsWonKey(winner), settings.getInt(MatchKey::setsWonKey(winner)) + 1);
    setOwnTeam1->setText(QString::number(settings.getInt(MatchKey::ownTeamA)));
    setOwnTeam2->setText(QString::number(settings.getInt(MatchKey::ownTeamB)));
}

void gamePlayManager::resultOKBtn()
{
    btnClickSound->play();
    start(waitForresultOKBtnClick());
}

Routine gamePlayManager::waitForresultOKBtnClick()
{
    return after(0.3, &gamePlayManager::confirmResult);
}

void gamePlayManager::confirmResult()
{
    if (std::exchange(resultConfirmed, true))
        return;
    if (own)
        showFinalSummary();
    else
        beginNextSet();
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
        {TextPart::user(team1), TextPart::fixed(ScoreText::versus), TextPart::user(team2),
         TextPart::fixed(QStringLiteral("  ") + QString::number(settings.getInt(MatchKey::ownTeamA))
                         + QStringLiteral(" - ") + QString::number(settings.getInt(MatchKey::ownTeamB)))});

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
    RunningScores scores;
    for (int set = 1; set <= 5; ++set) {
        scores.teamA[static_cast<std::size_t>(set - 1)] = runningScoreLabel(set, Team::A)->text();
        scores.teamB[static_cast<std::size_t>(set - 1)] = runningScoreLabel(set, Team::B)->text();
    }
    nextSetStep(services().settings, scores);
    stage().loadScene(SceneName::GamePlay);
}

Routine gamePlayManager::waitforShow()
{
    co_await wait(3.0);
    // The scene may hold no ads controller; then nothing is asked for.
    if (inter)
        inter->ShowInterstitial();
}
