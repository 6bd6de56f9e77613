#pragma once

#include "ads/facebookAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"
#include "setup/TossChoices.h"

#include <array>

class MatchDetailsPage;
class MatchHistory;
class RulesChoice;
class SigningPage;
class TeamsPage;
class matchResume;

// The match set-up of the main menu: the names and format, the toss and both choices, the line-up
// question, the back key with its quit confirmation, the network notice and the interstitial
// requests. Every pick is written to the match state when it is made.
class manager_mainMenu : public Behaviour
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(Manager_mainMenu)
    Q_CLASSINFO("optionalReferences", "inter resumeOffer")
    Q_MOC_INCLUDE("setup/matchResume.h")
    Q_MOC_INCLUDE("records/MatchHistory.h")
    Q_MOC_INCLUDE("rosters/TeamsPage.h")
    Q_MOC_INCLUDE("details/MatchDetailsPage.h")
    Q_MOC_INCLUDE("details/SigningPage.h")
    Q_MOC_INCLUDE("setup/RulesChoice.h")
    Q_PROPERTY(TextField *editText1 MEMBER editText1)
    Q_PROPERTY(TextField *editText2 MEMBER editText2)
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Button *set1 MEMBER set1)
    Q_PROPERTY(Button *set3 MEMBER set3)
    Q_PROPERTY(Button *set5 MEMBER set5)
    Q_PROPERTY(Button *points15 MEMBER points15)
    Q_PROPERTY(Button *points25 MEMBER points25)
    Q_PROPERTY(Widget *confirmationScreen MEMBER confirmationScreen)
    Q_PROPERTY(Label *confirmationText MEMBER confirmationText)
    Q_PROPERTY(Widget *rotationScreen MEMBER rotationScreen)
    Q_PROPERTY(Widget *roatationDetails MEMBER roatationDetails)
    Q_PROPERTY(Widget *serveScreen MEMBER serveScreen)
    Q_PROPERTY(Widget *preferencesScreen MEMBER preferencesScreen)
    Q_PROPERTY(MatchHistory *history MEMBER history)
    Q_PROPERTY(TeamsPage *teams MEMBER teams)
    Q_PROPERTY(RulesChoice *rules MEMBER rules)
    Q_PROPERTY(MatchDetailsPage *details MEMBER details)
    Q_PROPERTY(SigningPage *signing MEMBER signing)
    Q_PROPERTY(Label *team1Name MEMBER team1Name)
    Q_PROPERTY(Label *team2Name MEMBER team2Name)
    Q_PROPERTY(Label *serveTeam1 MEMBER serveTeam1)
    Q_PROPERTY(Label *serveTeam2 MEMBER serveTeam2)
    Q_PROPERTY(Widget *serveOkBtn MEMBER serveOkBtn)
    Q_PROPERTY(Widget *choice1Screen MEMBER choice1Screen)
    Q_PROPERTY(Widget *choice2Screen MEMBER choice2Screen)
    Q_PROPERTY(Label *choice1Screentitle MEMBER choice1Screentitle)
    Q_PROPERTY(Label *choice2Screentitle MEMBER choice2Screentitle)
    Q_PROPERTY(ImageWidget *toss1Image MEMBER toss1Image)
    Q_PROPERTY(ImageWidget *toss2Image MEMBER toss2Image)
    Q_PROPERTY(ImageWidget *serve1Image MEMBER serve1Image)
    Q_PROPERTY(ImageWidget *receive1Image MEMBER receive1Image)
    Q_PROPERTY(ImageWidget *court1Image MEMBER court1Image)
    Q_PROPERTY(ImageWidget *serve2Image MEMBER serve2Image)
    Q_PROPERTY(ImageWidget *receive2Image MEMBER receive2Image)
    Q_PROPERTY(ImageWidget *court2Image MEMBER court2Image)
    Q_PROPERTY(Widget *choice2ServeName MEMBER choice2ServeName)
    Q_PROPERTY(Widget *choice2ServeTick MEMBER choice2ServeTick)
    Q_PROPERTY(Widget *choice2ReceiverName MEMBER choice2ReceiverName)
    Q_PROPERTY(Widget *choice2ReceiverTick MEMBER choice2ReceiverTick)
    Q_PROPERTY(Widget *choice2CourtName MEMBER choice2CourtName)
    Q_PROPERTY(Widget *choice2CourtTick MEMBER choice2CourtTick)
    Q_PROPERTY(Widget *choice1OkBtn MEMBER choice1OkBtn)
    Q_PROPERTY(Widget *choice2OkBtn MEMBER choice2OkBtn)
    Q_PROPERTY(Widget *internetMenu MEMBER internetMenu)
    Q_PROPERTY(Widget *internetOk MEMBER internetOk)
    Q_PROPERTY(Widget *nameScreen MEMBER nameScreen)
    Q_PROPERTY(facebookAds *inter MEMBER inter)
    Q_PROPERTY(matchResume *resumeOffer MEMBER resumeOffer)

public:
    using Behaviour::Behaviour;

    // The name page.
    Q_INVOKABLE void WhitePlayer();
    Q_INVOKABLE void BlackPlayer();
    Q_INVOKABLE void OneSet();
    Q_INVOKABLE void ThreeSet();
    Q_INVOKABLE void FiveSet();
    Q_INVOKABLE void FifteenPoints();
    Q_INVOKABLE void TwentyFivePoints();
    Q_INVOKABLE void OnReadyClick();
    // The quit confirmation and the network notice.
    Q_INVOKABLE void confirmationYesClick();
    Q_INVOKABLE void confirmationNoClick();
    Q_INVOKABLE void InternetOkClick();
    // The toss and the two choice pages.
    Q_INVOKABLE void serveTeamAClick();
    Q_INVOKABLE void serveTeamBClick();
    Q_INVOKABLE void serveOkClick();
    Q_INVOKABLE void choice1ServeClick();
    Q_INVOKABLE void choice1ReceiverClick();
    Q_INVOKABLE void choice1CourtClick();
    Q_INVOKABLE void choice1OkClick();
    Q_INVOKABLE void choice2ServeClick();
    Q_INVOKABLE void choice2ReceiverClick();
    Q_INVOKABLE void choice2CourtClick();
    Q_INVOKABLE void choice2OkClick();
    // The line-up question.
    Q_INVOKABLE void rotationYesClick();
    Q_INVOKABLE void rotationNoClick();
    Q_INVOKABLE void rotationBackClick();

    // Fills the name labels of the toss page and of the line-up entry panel from the stored names.
    Q_INVOKABLE void rotationDetailsdata();
    // Offers on choice page 2 only the options that the toss winner left.
    Q_INVOKABLE void choice2list();

protected:
    void enabled() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;

private:
    // What the per-frame step looks at.
    bool networkDown() const;
    bool backPressDue() const;
    bool tossPicked() const;
    bool choice1Picked() const;
    bool choice2Picked() const;

    Routine waitForOneSetClick();
    Routine waitForThreeSetClick();
    Routine waitForFiveSetClick();
    Routine waitForFifteenPointsClick();
    Routine waitForTwentyFivePointsClick();
    Routine waitForReadyClick();
    Routine waitForconfirmationYesClick();
    Routine waitForconfirmationNoClick();
    Routine waitforInternetOkClick();
    Routine waitForserveTeamAClick();
    Routine waitForserveTeamBClick();
    Routine waitForserveOkClick();
    Routine waitForchoice1ServeClick();
    Routine waitForchoice1ReceiverClick();
    Routine waitForchoice1CourtClick();
    Routine waitForchoice1OkClick();
    Routine waitForchoice2ServeClick();
    Routine waitForchoice2ReceiverClick();
    Routine waitForchoice2CourtClick();
    Routine waitForchoice2OkClick();
    Routine waitForrotationYesClick();
    Routine waitForrotationNoClick();
    Routine waitForrotationBackClick();
    Routine waitforbackCheck();
    Routine waitforShow();

    void backMenu();
    void leaveNamePage();
    void takeName(TextField &field, bool &usesDefaultName);
    void storeName(Team team, const TextField &field, bool usesDefaultName);
    void pickFormat(const QString &key, int value, std::initializer_list<Button *> group,
                    Button *picked);
    void pickToss(Team winner);
    void pick(ChoicePage page, Choice choice);
    void setTitle(Label &title, ChoicePage page);
    std::array<ImageWidget *, 3> marksOf(ChoicePage page) const;

    // The fields, in the order the scene and the driver know them.
    TextField *editText1 = nullptr;
    TextField *editText2 = nullptr;
    Sound *btnClickSound = nullptr;
    // The team still gets its default name: its field is untouched, or was empty after its last
    // edit.
    bool team1 = true;
    bool team2 = true;
    Button *set1 = nullptr;
    Button *set3 = nullptr;
    Button *set5 = nullptr;
    Button *points15 = nullptr;
    Button *points25 = nullptr;
    Widget *confirmationScreen = nullptr;
    Label *confirmationText = nullptr;
    Widget *rotationScreen = nullptr;
    Widget *roatationDetails = nullptr;
    Widget *serveScreen = nullptr;
    Widget *preferencesScreen = nullptr;
    MatchHistory *history = nullptr;
    TeamsPage *teams = nullptr;
    RulesChoice *rules = nullptr;
    MatchDetailsPage *details = nullptr;
    SigningPage *signing = nullptr;
    Label *team1Name = nullptr;
    Label *team2Name = nullptr;
    Label *serveTeam1 = nullptr;
    Label *serveTeam2 = nullptr;
    Widget *serveOkBtn = nullptr;
    Widget *choice1Screen = nullptr;
    Widget *choice2Screen = nullptr;
    Label *choice1Screentitle = nullptr;
    Label *choice2Screentitle = nullptr;
    ImageWidget *toss1Image = nullptr;
    ImageWidget *toss2Image = nullptr;
    ImageWidget *serve1Image = nullptr;
    ImageWidget *receive1Image = nullptr;
    ImageWidget *court1Image = nullptr;
    ImageWidget *serve2Image = nullptr;
    ImageWidget *receive2Image = nullptr;
    ImageWidget *court2Image = nullptr;
    Widget *choice2ServeName = nullptr;
    Widget *choice2ServeTick = nullptr;
    Widget *choice2ReceiverName = nullptr;
    Widget *choice2ReceiverTick = nullptr;
    Widget *choice2CourtName = nullptr;
    Widget *choice2CourtTick = nullptr;
    Widget *choice1OkBtn = nullptr;
    Widget *choice2OkBtn = nullptr;
    // The back gate: a press is being handled / the next press may act.
    bool backCheck1 = false;
    bool backCheck2 = true;
    Widget *internetMenu = nullptr;
    Widget *internetOk = nullptr;
    Widget *nameScreen = nullptr;
    facebookAds *inter = nullptr;
    // Asks before a new match replaces one that a restart left unfinished.
    matchResume *resumeOffer = nullptr;

    // The line-up question's Back has thrown the set-up away: a No pressed just before it must
    // not start a match on the reset state.
    bool setUpThrownAway_ = false;
};
