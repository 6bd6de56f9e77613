#pragma once

#include "ads/facebookAds.h"
#include "match/Lineup.h"
#include "match/MatchEvents.h"
#include "match/MatchSource.h"
#include "match/MatchState.h"
#include "match/SetRules.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "screens/ScoringScreen.h"
#include "state/Team.h"

#include <QDate>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

class Journal;
class MatchInPlay;
class rotationGamePlay;

// The scoring screen, loaded afresh for every set: the point buttons with the serve, the serve
// runs and the side-out rotation, the running score, the end of the set and of the match, the
// screen's entry, its panels and ways back to the menu, the match clock and the timeouts.
class gamePlayManager : public ScoringScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GamePlayManager)
    Q_CLASSINFO("optionalReferences", "inter")
    Q_MOC_INCLUDE("lineups/rotationGamePlay.h")

    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Sound *timeOutSound MEMBER timeOutSound)
    Q_PROPERTY(Label *team1Name MEMBER team1Name)
    Q_PROPERTY(Label *team2Name MEMBER team2Name)
    Q_PROPERTY(Label *description MEMBER description)
    Q_PROPERTY(Label *finalResultScreen MEMBER finalResultScreen)
    Q_PROPERTY(Label *matchSummary MEMBER matchSummary)
    Q_PROPERTY(Label *currentSet MEMBER currentSet)
    Q_PROPERTY(Label *team1ScoreText MEMBER team1ScoreText)
    Q_PROPERTY(Label *team2ScoreText MEMBER team2ScoreText)
    Q_PROPERTY(Widget *scoreDisplay1 MEMBER scoreDisplay1)
    Q_PROPERTY(Widget *scoreDisplay2 MEMBER scoreDisplay2)
    Q_PROPERTY(Widget *scoreDisplay3 MEMBER scoreDisplay3)
    Q_PROPERTY(Widget *scoreDisplay4 MEMBER scoreDisplay4)
    Q_PROPERTY(Widget *scoreDisplay5 MEMBER scoreDisplay5)
    Q_PROPERTY(Button *team1Add MEMBER team1Add)
    Q_PROPERTY(Button *team2Add MEMBER team2Add)
    Q_PROPERTY(Button *team1Minus MEMBER team1Minus)
    Q_PROPERTY(Button *team2Minus MEMBER team2Minus)
    Q_PROPERTY(Widget *resultDisplay MEMBER resultDisplay)
    Q_PROPERTY(Widget *shareScreen MEMBER shareScreen)
    Q_PROPERTY(Label *setOwnTeam1 MEMBER setOwnTeam1)
    Q_PROPERTY(Label *setOwnTeam2 MEMBER setOwnTeam2)
    Q_PROPERTY(double time MEMBER time)
    Q_PROPERTY(Label *hrLabel MEMBER hrLabel)
    Q_PROPERTY(Label *minLabel MEMBER minLabel)
    Q_PROPERTY(Label *secLabel MEMBER secLabel)
    Q_PROPERTY(Label *showDateTxt MEMBER showDateTxt)
    Q_PROPERTY(Label *matchBetween MEMBER matchBetween)
    Q_PROPERTY(Label *setAndDate MEMBER setAndDate)
    Q_PROPERTY(Label *finalResult MEMBER finalResult)
    Q_PROPERTY(Label *scoreShare1 MEMBER scoreShare1)
    Q_PROPERTY(Label *scoreShare2 MEMBER scoreShare2)
    Q_PROPERTY(Label *scoreShare3 MEMBER scoreShare3)
    Q_PROPERTY(Label *scoreShare4 MEMBER scoreShare4)
    Q_PROPERTY(Label *scoreShare5 MEMBER scoreShare5)
    Q_PROPERTY(Widget *set1 MEMBER set1)
    Q_PROPERTY(Widget *set2 MEMBER set2)
    Q_PROPERTY(Widget *set3 MEMBER set3)
    Q_PROPERTY(Widget *set4 MEMBER set4)
    Q_PROPERTY(Widget *set5 MEMBER set5)
    Q_PROPERTY(Label *finalSet1AScore MEMBER finalSet1AScore)
    Q_PROPERTY(Label *finalSet1BScore MEMBER finalSet1BScore)
    Q_PROPERTY(Label *finalSet2AScore MEMBER finalSet2AScore)
    Q_PROPERTY(Label *finalSet2BScore MEMBER finalSet2BScore)
    Q_PROPERTY(Label *finalSet3AScore MEMBER finalSet3AScore)
    Q_PROPERTY(Label *finalSet3BScore MEMBER finalSet3BScore)
    Q_PROPERTY(Label *finalSet4AScore MEMBER finalSet4AScore)
    Q_PROPERTY(Label *finalSet4BScore MEMBER finalSet4BScore)
    Q_PROPERTY(Label *finalSet5AScore MEMBER finalSet5AScore)
    Q_PROPERTY(Label *finalSet5BScore MEMBER finalSet5BScore)
    Q_PROPERTY(Label *TimeDisplaySet1 MEMBER TimeDisplaySet1)
    Q_PROPERTY(Label *TimeDisplaySet2 MEMBER TimeDisplaySet2)
    Q_PROPERTY(Label *TimeDisplaySet3 MEMBER TimeDisplaySet3)
    Q_PROPERTY(Label *TimeDisplaySet4 MEMBER TimeDisplaySet4)
    Q_PROPERTY(Label *TimeDisplaySet5 MEMBER TimeDisplaySet5)
    Q_PROPERTY(Widget *shareDetails MEMBER shareDetails)
    Q_PROPERTY(Widget *mainMenuBtnOnFinal MEMBER mainMenuBtnOnFinal)
    Q_PROPERTY(Widget *shareBtnOnFinal MEMBER shareBtnOnFinal)
    Q_PROPERTY(Button *tOut1Team1 MEMBER tOut1Team1)
    Q_PROPERTY(Button *tOut2Team1 MEMBER tOut2Team1)
    Q_PROPERTY(Button *tOut1Team2 MEMBER tOut1Team2)
    Q_PROPERTY(Button *tOut2Team2 MEMBER tOut2Team2)
    Q_PROPERTY(Label *timeOutTeam1Txt MEMBER timeOutTeam1Txt)
    Q_PROPERTY(Label *timeOutTeam2Txt MEMBER timeOutTeam2Txt)
    Q_PROPERTY(Widget *teamNA1 MEMBER teamNA1)
    Q_PROPERTY(Widget *teamNA2 MEMBER teamNA2)
    Q_PROPERTY(Widget *pointsSelection MEMBER pointsSelection)
    Q_PROPERTY(Label *pointSelectionMsg MEMBER pointSelectionMsg)
    Q_PROPERTY(Label *rotationLeft1 MEMBER rotationLeft1)
    Q_PROPERTY(Label *rotationLeft2 MEMBER rotationLeft2)
    Q_PROPERTY(Label *rotationLeft3 MEMBER rotationLeft3)
    Q_PROPERTY(Label *rotationLeft4 MEMBER rotationLeft4)
    Q_PROPERTY(Label *rotationLeft5 MEMBER rotationLeft5)
    Q_PROPERTY(Label *rotationLeft6 MEMBER rotationLeft6)
    Q_PROPERTY(Label *rotationRight1 MEMBER rotationRight1)
    Q_PROPERTY(Label *rotationRight2 MEMBER rotationRight2)
    Q_PROPERTY(Label *rotationRight3 MEMBER rotationRight3)
    Q_PROPERTY(Label *rotationRight4 MEMBER rotationRight4)
    Q_PROPERTY(Label *rotationRight5 MEMBER rotationRight5)
    Q_PROPERTY(Label *rotationRight6 MEMBER rotationRight6)
    Q_PROPERTY(Widget *rotationScreen MEMBER rotationScreen)
    Q_PROPERTY(rotationGamePlay *rotateGamePlay MEMBER rotateGamePlay)
    Q_PROPERTY(Widget *serveScreen MEMBER serveScreen)
    Q_PROPERTY(Widget *serveTxtA MEMBER serveTxtA)
    Q_PROPERTY(Widget *serveTxtB MEMBER serveTxtB)
    Q_PROPERTY(Widget *serveOkBtn MEMBER serveOkBtn)
    Q_PROPERTY(ImageWidget *serve1Image MEMBER serve1Image)
    Q_PROPERTY(ImageWidget *serve2Image MEMBER serve2Image)
    Q_PROPERTY(Label *serveTeamAName MEMBER serveTeamAName)
    Q_PROPERTY(Label *serveTeamBName MEMBER serveTeamBName)
    Q_PROPERTY(Widget *confirmationScreen MEMBER confirmationScreen)
    Q_PROPERTY(facebookAds *inter MEMBER inter)
    Q_PROPERTY(Label *technicalTimeoutTxt MEMBER technicalTimeoutTxt)
    // The players a side has on court by the match's rules, for the courts' layout.
    Q_PROPERTY(int courtPlayers READ courtPlayers NOTIFY courtPlayersChanged)
    // The timeout each team's second button calls: 2, or 3 once the second is used where the
    // rules give three.
    Q_PROPERTY(QList<int> secondTimeouts READ secondTimeouts NOTIFY secondTimeoutsChanged)

public:
    using ScoringScreen::ScoringScreen;
    ~gamePlayManager() override;

    // Point buttons.
    Q_INVOKABLE void addTeam1();
    Q_INVOKABLE void lessTeam1();
    Q_INVOKABLE void addTeam2();
    Q_INVOKABLE void lessTeam2();
    // The end of a set.
    Q_INVOKABLE void downScoreDisplay();
    Q_INVOKABLE void resultOKBtn();
    // Withdraws the set-ending rally, when it was entered by mistake.
    Q_INVOKABLE void resultUndoBtn();
    // The deciding set, the panels and the ways out.
    Q_INVOKABLE void resultPointsOKBtn();
    Q_INVOKABLE void serveTeamAClick();
    Q_INVOKABLE void serveTeamBClick();
    Q_INVOKABLE void serveOkClick();
    Q_INVOKABLE void onLeftRotationClick();
    Q_INVOKABLE void onRightRotationClick();
    Q_INVOKABLE void onBackClick();
    Q_INVOKABLE void mainMenuBtn();
    Q_INVOKABLE void confirmationYesBtn();
    Q_INVOKABLE void confirmationNoBtn();
    Q_INVOKABLE void mainMenuFinalBtn();
    Q_INVOKABLE void shareBtn();
    Q_INVOKABLE void gameManagerCallIt() override;
    // Timeouts.
    Q_INVOKABLE void timeOut1team1();
    Q_INVOKABLE void timeOut2team1();
    Q_INVOKABLE void timeOut1team2();
    Q_INVOKABLE void timeOut2team2();
    Q_INVOKABLE void timeOutCommonfalse();
    Q_INVOKABLE void timeOutCommontrue();

    // Appends an event of this match to the journal, with the set, the scores, the serve, the set
    // clock and the time of day; the match becomes the fold of it. A part's event goes on from the
    // match keys as the store holds them, as the screen's own taps do.
    void journalEvent(const MatchEvent::Any &event) override;
    // The match in play: the fold of its journal, with the keys written beside the screen laid
    // over it at each step.
    const MatchState &match() const { return match_; }
    // A rally won by `team`, as its point button scores it: the officials' penalties are points.
    void pointFor(Team team) override;
    // The court's slots of `team` show the line-up.
    void showLineup(Team team, const Lineup &lineup) override;
    // The court's six slots of `team`, in slot order.
    std::array<Label *, 6> courtSlots(Team team) const override { return side(team).lineup; }
    bool timeoutRuns() const override { return TimeOut; }
    // The set's result is up, over the scoring screen.
    bool resultShows() const override { return resultDisplay->isShown(); }
    int courtPlayers() const { return match_.format.rules.players; }
    QList<int> secondTimeouts() const;

signals:
    void courtPlayersChanged();
    void secondTimeoutsChanged();

protected:
    // The screen's entry: once per load of the scene.
    void enabled() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;

private:
    // One team's widgets, so that both teams share one piece of code.
    struct Side
    {
        Label *score;
        Widget *serveMarker;
        std::array<Label *, 6> lineup;
    };
    Side side(Team team) const;
    std::array<Label *, 10> runningScoreLabels() const;
    Label *runningScoreLabel(int set, Team team) const;
    Widget *setRow(int row) const;
    Label *shareLabel(int place) const;
    Label *durationLabel(int place) const;
    Label *resultMessage() const;

    void showServe(Team team);
    bool setIsOver() const;
    void takeBackFrom(Team team);
    void startSetEnd(Team winner);
    void showSetEnd(Team winner, int setsWonBefore);
    void showResultMessage(Team winner, bool matchWon);
    void recordSet();
    // The sets each team has won, as the state counts them.
    void showSetsWon();
    void withdrawSetEnd();
    void confirmResult();
    void showFinalSummary();
    void beginNextSet();
    void showSetUp();
    // The screen's first event: a new match's setup, a new set's start with the serve the entry
    // gave it; a screen that goes on with its match otherwise journals nothing.
    void openInJournal(bool continued, std::optional<int> newSetServe);
    // The screen goes on with the match from the set change its journal ends with.
    bool opensNewSet() const;
    // The rules of the match in play, as its journal's setup holds them.
    Rules matchRules() const;
    const MatchState &storedMatch();
    // Journals the event, with the serve it gives the set when it picks one, and writes the keys
    // it moved.
    void journalServing(const MatchEvent::Any &event, std::optional<int> serve = std::nullopt);
    // Marks the team serving first; at a new set, the one it passes to, returned for the set's
    // first event.
    std::optional<int> enterFirstServe(bool newSet);
    void offerDecidingSetPoints();
    void coverLineups();
    void showSetRows();
    void playDecidingSetToFifteen();
    void openServePick();
    void pickFirstServe(Team team);
    void reloadScreen();
    void openLineupPanel();
    void showWidget(Widget *widget);
    void hideWidget(Widget *widget);
    void leaveToMainMenu();
    void openSharePanel();
    void countDownTimeout(double deltaSeconds);
    void showCountdown();
    void runClock(double deltaSeconds);
    void showClock();
    void showButtons();
    void showMinusButtons();
    bool storeMovedScores() const;
    // The match as the state holds it: scores, line-ups, serve and the set's running score.
    void showMatch(const MatchState &match);
    // The timeout a team's button (1 or 2) calls, if the rules give it.
    void startTimeout(Team team, int button);
    void offerTimeoutsByRules();
    void startTechnicalTimeoutIfDue();
    // The team's timeout counting down now, in the whole seconds its countdown shows.
    std::optional<RunningTimeout> runningTimeout() const;
    // The timeout a team's button (1 or 2) calls now.
    int timeoutOfButton(Team team, int button) const;
    std::array<Button *, 4> timeoutButtons() const;
    std::array<Button *, 4> pointButtons() const;

    Routine waitForaddTeam1Click();
    Routine waitForlessTeam1Click();
    Routine waitForaddTeam2Click();
    Routine waitForlessTeam2Click();
    Routine waitFordownScoreDisplayClick();
    Routine waitForresultOKBtnClick();
    Routine waitForresultUndoBtnClick();
    Routine waitforShow();
    Routine waitForresultPointsOKBtnClick();
    Routine waitForserveTeamAClick();
    Routine waitForserveTeamBClick();
    Routine waitForserveOkClick();
    Routine waitForonLeftRotationClick();
    Routine waitForonRightRotationClick();
    Routine waitForonBackClick();
    Routine waitFormainMenuBtnClick();
    Routine waitForconfirmationYesBtnClick();
    Routine waitForconfirmationNoBtnClick();
    Routine waitFormainMenuFinalBtnClick();
    Routine waitForShareBtnClick();
    Routine waitFotimeOut1team1Click();
    Routine waitFotimeOut2team1Click();
    Routine waitFotimeOut1team2Click();
    Routine waitFotimeOut2team2Click();

    // The screen's own part of the match's picture for a resume after a restart.
    QVariantMap screenPicture() const;
    std::optional<QVariantMap> pictureIfChanged(bool always);
    void restorePicture(const QVariantMap &screen);
    QDate matchDay(const std::vector<JournalEntry> &events) const;
    std::array<qint64, 5> pictureMark() const;

    // Fields in the order the screen has always declared them.
    Sound *btnClickSound = nullptr;
    Sound *timeOutSound = nullptr;
    Label *team1Name = nullptr;
    Label *team2Name = nullptr;
    Label *description = nullptr;
    Label *finalResultScreen = nullptr;
    Label *matchSummary = nullptr;
    Label *currentSet = nullptr;
    Label *team1ScoreText = nullptr;
    Label *team2ScoreText = nullptr;
    Widget *scoreDisplay1 = nullptr;
    Widget *scoreDisplay2 = nullptr;
    Widget *scoreDisplay3 = nullptr;
    Widget *scoreDisplay4 = nullptr;
    Widget *scoreDisplay5 = nullptr;
    Button *team1Add = nullptr;
    Button *team2Add = nullptr;
    Button *team1Minus = nullptr;
    Button *team2Minus = nullptr;
    Widget *resultDisplay = nullptr;
    Widget *shareScreen = nullptr;
    bool differenceOfTwo = false;
    Label *setOwnTeam1 = nullptr;
    Label *setOwnTeam2 = nullptr;
    bool own = false;
    // A set's result is confirmed once, however many taps on OK arrive before the scene reloads.
    bool resultConfirmed = false;
    double time = 0;
    Label *hrLabel = nullptr;
    Label *minLabel = nullptr;
    Label *secLabel = nullptr;
    bool timeBool = false;
    Label *showDateTxt = nullptr;
    Label *matchBetween = nullptr;
    Label *setAndDate = nullptr;
    Label *finalResult = nullptr;
    Label *scoreShare1 = nullptr;
    Label *scoreShare2 = nullptr;
    Label *scoreShare3 = nullptr;
    Label *scoreShare4 = nullptr;
    Label *scoreShare5 = nullptr;
    Widget *set1 = nullptr;
    Widget *set2 = nullptr;
    Widget *set3 = nullptr;
    Widget *set4 = nullptr;
    Widget *set5 = nullptr;
    Label *finalSet1AScore = nullptr;
    Label *finalSet1BScore = nullptr;
    Label *finalSet2AScore = nullptr;
    Label *finalSet2BScore = nullptr;
    Label *finalSet3AScore = nullptr;
    Label *finalSet3BScore = nullptr;
    Label *finalSet4AScore = nullptr;
    Label *finalSet4BScore = nullptr;
    Label *finalSet5AScore = nullptr;
    Label *finalSet5BScore = nullptr;
    Label *TimeDisplaySet1 = nullptr;
    Label *TimeDisplaySet2 = nullptr;
    Label *TimeDisplaySet3 = nullptr;
    Label *TimeDisplaySet4 = nullptr;
    Label *TimeDisplaySet5 = nullptr;
    Widget *shareDetails = nullptr;
    Widget *mainMenuBtnOnFinal = nullptr;
    Widget *shareBtnOnFinal = nullptr;
    Button *tOut1Team1 = nullptr;
    Button *tOut2Team1 = nullptr;
    Button *tOut1Team2 = nullptr;
    Button *tOut2Team2 = nullptr;
    double timeOutTime = 0;
    Label *timeOutTeam1Txt = nullptr;
    Label *timeOutTeam2Txt = nullptr;
    bool TimeOut = false;
    bool team1 = false;
    bool team2 = false;
    Widget *teamNA1 = nullptr;
    Widget *teamNA2 = nullptr;
    Widget *pointsSelection = nullptr;
    Label *pointSelectionMsg = nullptr;
    Label *rotationLeft1 = nullptr;
    Label *rotationLeft2 = nullptr;
    Label *rotationLeft3 = nullptr;
    Label *rotationLeft4 = nullptr;
    Label *rotationLeft5 = nullptr;
    Label *rotationLeft6 = nullptr;
    Label *rotationRight1 = nullptr;
    Label *rotationRight2 = nullptr;
    Label *rotationRight3 = nullptr;
    Label *rotationRight4 = nullptr;
    Label *rotationRight5 = nullptr;
    Label *rotationRight6 = nullptr;
    Widget *rotationScreen = nullptr;
    rotationGamePlay *rotateGamePlay = nullptr;
    Widget *serveScreen = nullptr;
    Widget *serveTxtA = nullptr;
    Widget *serveTxtB = nullptr;
    Widget *serveOkBtn = nullptr;
    ImageWidget *serve1Image = nullptr;
    ImageWidget *serve2Image = nullptr;
    Label *serveTeamAName = nullptr;
    Label *serveTeamBName = nullptr;
    Widget *confirmationScreen = nullptr;
    facebookAds *inter = nullptr;
    // The technical timeout's countdown, in the countdowns' place, shown only while one runs.
    Label *technicalTimeoutTxt = nullptr;

    // The set's result as shown, and whether it has been recorded yet.
    std::optional<Team> setWinner_;
    // The timeout running is a technical one, of neither team.
    bool technicalTimeout_ = false;
    bool setRecorded_ = false;
    Journal *journal_ = nullptr;
    // Told how the timeouts count down and what the screen holds of the match while it is shown.
    MatchInPlay *matchInPlay_ = nullptr;
    MatchState match_;
    // The seq of the journal's last event match_ is the fold of; -1 once an event reached the
    // journal past the screen.
    int foldedTo_ = -1;
    // What the last picture was taken at: every change of the match is journaled, and the clock
    // and the countdown move on their own, so the picture is taken again only when one of these
    // has moved.
    std::optional<std::array<qint64, 5>> pictureTakenAt_;
};
