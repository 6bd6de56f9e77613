#pragma once

#include "lineups/rotationGamePlay.h"
#include "match/ChangeOfEnds.h"
#include "match/ImproperRequests.h"
#include "match/Liberos.h"
#include "match/MatchState.h"
#include "match/Sanctions.h"
#include "match/Substitutions.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"
#include "screens/ScoringScreen.h"

#include <QPointer>

#include <array>
#include <optional>

// The scoring screen's officials' desk: substitutions checked by the rules, the liberos and their
// exchanges, the sanctions, and the notices the scorer confirms (a libero's forced exit, the
// change of ends, which leaves play going on until confirmed, a player out for the match in a
// set's starting line-up, over the line-up correction it opens). A team's request that the rules
// refuse, at the desk or on a timeout button no longer available, is journaled as an improper
// request. What it decides is journaled; the rules' state is folded from the journal.
class OfficiatingManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("lineups/rotationGamePlay.h")

    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(ScoringScreen *gameManager MEMBER gameManager)
    Q_PROPERTY(Button *openOfficiating MEMBER openOfficiating)
    Q_PROPERTY(Widget *officiatingPanel MEMBER officiatingPanel)
    Q_PROPERTY(Button *officiatingTeam1 MEMBER officiatingTeam1)
    Q_PROPERTY(Button *officiatingTeam2 MEMBER officiatingTeam2)
    Q_PROPERTY(Label *officiatingTeam1Name MEMBER officiatingTeam1Name)
    Q_PROPERTY(Label *officiatingTeam2Name MEMBER officiatingTeam2Name)
    Q_PROPERTY(Label *subsTeam1 MEMBER subsTeam1)
    Q_PROPERTY(Label *subsTeam2 MEMBER subsTeam2)
    Q_PROPERTY(Button *courtPlayer1 MEMBER courtPlayer1)
    Q_PROPERTY(Button *courtPlayer2 MEMBER courtPlayer2)
    Q_PROPERTY(Button *courtPlayer3 MEMBER courtPlayer3)
    Q_PROPERTY(Button *courtPlayer4 MEMBER courtPlayer4)
    Q_PROPERTY(Button *courtPlayer5 MEMBER courtPlayer5)
    Q_PROPERTY(Button *courtPlayer6 MEMBER courtPlayer6)
    Q_PROPERTY(Label *courtPlayer1Name MEMBER courtPlayer1Name)
    Q_PROPERTY(Label *courtPlayer2Name MEMBER courtPlayer2Name)
    Q_PROPERTY(Label *courtPlayer3Name MEMBER courtPlayer3Name)
    Q_PROPERTY(Label *courtPlayer4Name MEMBER courtPlayer4Name)
    Q_PROPERTY(Label *courtPlayer5Name MEMBER courtPlayer5Name)
    Q_PROPERTY(Label *courtPlayer6Name MEMBER courtPlayer6Name)
    Q_PROPERTY(TextField *playerEntry MEMBER playerEntry)
    Q_PROPERTY(Button *exceptionalButton MEMBER exceptionalButton)
    Q_PROPERTY(Button *memberPlayer MEMBER memberPlayer)
    Q_PROPERTY(Button *memberCoach MEMBER memberCoach)
    Q_PROPERTY(Button *memberTeam MEMBER memberTeam)
    Q_PROPERTY(Label *officiatingMessage MEMBER officiatingMessage)
    Q_PROPERTY(Widget *liberoExitPanel MEMBER liberoExitPanel)
    Q_PROPERTY(Label *liberoExitMessage MEMBER liberoExitMessage)
    Q_PROPERTY(Button *changeEndsNotice MEMBER changeEndsNotice)
    Q_PROPERTY(Widget *liberoMark1 MEMBER liberoMark1)
    Q_PROPERTY(Widget *liberoMark2 MEMBER liberoMark2)
    Q_PROPERTY(Button *tOut1Team1 MEMBER tOut1Team1)
    Q_PROPERTY(Button *tOut2Team1 MEMBER tOut2Team1)
    Q_PROPERTY(Button *tOut1Team2 MEMBER tOut1Team2)
    Q_PROPERTY(Button *tOut2Team2 MEMBER tOut2Team2)
    Q_PROPERTY(Widget *lineupPanel MEMBER lineupPanel)
    Q_PROPERTY(rotationGamePlay *lineupEditor MEMBER lineupEditor)
    Q_PROPERTY(Widget *barredStarterPanel MEMBER barredStarterPanel)
    Q_PROPERTY(Label *barredStarterMessage MEMBER barredStarterMessage)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void openOfficiatingClick();
    Q_INVOKABLE void officiatingCloseClick();
    Q_INVOKABLE void officiatingTeam1Click();
    Q_INVOKABLE void officiatingTeam2Click();
    Q_INVOKABLE void pickPlayer1();
    Q_INVOKABLE void pickPlayer2();
    Q_INVOKABLE void pickPlayer3();
    Q_INVOKABLE void pickPlayer4();
    Q_INVOKABLE void pickPlayer5();
    Q_INVOKABLE void pickPlayer6();
    Q_INVOKABLE void playerEntryEdit();
    Q_INVOKABLE void substituteClick();
    Q_INVOKABLE void exceptionalClick();
    Q_INVOKABLE void liberoClick();
    Q_INVOKABLE void nameLiberoClick();
    Q_INVOKABLE void warningClick();
    Q_INVOKABLE void penaltyClick();
    Q_INVOKABLE void expulsionClick();
    Q_INVOKABLE void disqualifyClick();
    Q_INVOKABLE void delayClick();
    Q_INVOKABLE void memberPlayerClick();
    Q_INVOKABLE void memberCoachClick();
    Q_INVOKABLE void memberTeamClick();
    Q_INVOKABLE void liberoExitOkClick();
    Q_INVOKABLE void changeEndsOkClick();
    Q_INVOKABLE void barredStarterOkClick();

protected:
    void created() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;

private:
    std::array<Button *, 6> courtPlayers() const;
    std::array<Label *, 6> courtPlayerNames() const;
    Widget *liberoMark(Team team) const;

    void openPanel();
    void closePanel();
    void pickTeam(Team team);
    void pickPlayer(int slot);
    void pickMember(TeamMember member);
    void showPanel();
    void upperCaseEntry();
    void substitute(SubstitutionKind kind);
    void exchangeLibero();
    void nameLibero();
    void sanction(SanctionKind kind);
    // A delay's sanction is the rules' pick: a warning first, penalties after.
    void sanctionDelay();
    void confirmLiberoExit();
    void confirmChangeEnds();
    void openLineupCorrection();
    void hideWidget(Widget *widget);
    // The team's request the rules refused: journaled, and said with what follows from it.
    void recordImproperRequest(Team team, RequestKind kind, const QString &refusal);
    // A tap on a timeout button that does not take it: with both timeouts taken, the team's
    // request is improper.
    void timeoutTapped(Team team, const Button *button);
    void findBarredStarter(const OfficiatingRecord &record);
    bool barredNoticeDue() const;

    // The match in play, the officials' record and the team's line-up as they stand now.
    const MatchState &match() const;
    OfficiatingRecord record() const;
    Rules matchRules() const;
    Lineup lineupOf(Team team) const;
    QString pickedPlayer() const;
    QString typedPlayer() const;
    void putLineup(Team team, const Lineup &lineup);
    void journalExchange(Team team, const LiberoExchange &exchange);
    void afterAction(const QString &message);

    // The desk's button stands beside the place that the change of ends' notice and the
    // timeouts' countdowns share.
    bool openButtonDue() const;
    bool endsNoticeDue() const;
    void showDeskButtons();
    int latestSeq() const;
    void showForcedExit(const OfficiatingRecord &record);
    void placeLiberoMarks(const OfficiatingRecord &record);
    QRectF markedBox(Team team) const;
    bool marksOutOfPlace() const;
    void followMarkedSlots();

    Sound *btnClickSound = nullptr;
    ScoringScreen *gameManager = nullptr;
    Button *openOfficiating = nullptr;
    Widget *officiatingPanel = nullptr;
    Button *officiatingTeam1 = nullptr;
    Button *officiatingTeam2 = nullptr;
    Label *officiatingTeam1Name = nullptr;
    Label *officiatingTeam2Name = nullptr;
    Label *subsTeam1 = nullptr;
    Label *subsTeam2 = nullptr;
    Button *courtPlayer1 = nullptr;
    Button *courtPlayer2 = nullptr;
    Button *courtPlayer3 = nullptr;
    Button *courtPlayer4 = nullptr;
    Button *courtPlayer5 = nullptr;
    Button *courtPlayer6 = nullptr;
    Label *courtPlayer1Name = nullptr;
    Label *courtPlayer2Name = nullptr;
    Label *courtPlayer3Name = nullptr;
    Label *courtPlayer4Name = nullptr;
    Label *courtPlayer5Name = nullptr;
    Label *courtPlayer6Name = nullptr;
    TextField *playerEntry = nullptr;
    Button *exceptionalButton = nullptr;
    Button *memberPlayer = nullptr;
    Button *memberCoach = nullptr;
    Button *memberTeam = nullptr;
    Label *officiatingMessage = nullptr;
    Widget *liberoExitPanel = nullptr;
    Label *liberoExitMessage = nullptr;
    Button *changeEndsNotice = nullptr;
    Widget *liberoMark1 = nullptr;
    Widget *liberoMark2 = nullptr;
    Button *tOut1Team1 = nullptr;
    Button *tOut2Team1 = nullptr;
    Button *tOut1Team2 = nullptr;
    Button *tOut2Team2 = nullptr;
    Widget *lineupPanel = nullptr;
    rotationGamePlay *lineupEditor = nullptr;
    Widget *barredStarterPanel = nullptr;
    Label *barredStarterMessage = nullptr;

    Team team_ = Team::A;
    int pickedSlot_ = 0; // 1 to 6, 0 for none
    TeamMember member_ = TeamMember::Player;
    std::optional<std::pair<Team, LiberoExchange>> pendingExit_;
    std::optional<EndsChange> pendingEnds_;
    // The sentence about a player out for the match in a starting line-up not yet corrected.
    QString barredStarter_;
    // The journal's latest event when the notices and the marks were last brought up to date.
    int seenSeq_ = -1;
    // The court slot each team's libero mark rings, so that the mark follows it when the screen
    // turns; null while the team's libero is off the court.
    std::array<QPointer<Label>, 2> markedSlots_;
};
