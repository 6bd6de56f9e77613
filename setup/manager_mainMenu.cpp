#include "setup/manager_mainMenu.h"

#include "details/MatchDetailsPage.h"
#include "details/SigningPage.h"
#include "match/MatchEvents.h"
#include "platform/engine/Stage.h"
#include "platform/services/AppControl.h"
#include "platform/services/Network.h"
#include "platform/services/TextCase.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "records/MatchHistory.h"
#include "rosters/TeamsPage.h"
#include "setup/matchResume.h"
#include "setup/OptionLook.h"
#include "setup/RulesChoice.h"
#include "state/ButtonWaits.h"
#include "state/ChosenRules.h"
#include "state/MatchKeys.h"
#include "state/MatchReset.h"
#include "state/SceneNames.h"

#include <algorithm>

namespace {

// The name handlers leave a longer text as it is; lengths count UTF-16 units.
constexpr qsizetype nameLimit = 25;

bool anySwitchedOn(std::initializer_list<const ImageWidget *> marks)
{
    return std::any_of(marks.begin(), marks.end(),
                       [](const ImageWidget *mark) { return mark->isSwitchedOn(); });
}

void setPairShown(Widget *name, Widget *tick, bool shown)
{
    name->setShown(shown);
    tick->setShown(shown);
}

} // namespace

void manager_mainMenu::enabled()
{
    applyChosenRules(services().preferences, services().settings);
    start(waitforShow());
    if (resumeOffer)
        connect(resumeOffer, &matchResume::newMatchConfirmed, this,
                &manager_mainMenu::leaveNamePage, Qt::UniqueConnection);
}

void manager_mainMenu::update(double)
{
    if (networkDown())
        internetMenu->show();
    if (backPressDue()) {
        backCheck1 = true;
        backCheck2 = false;
        backMenu();
    }
    if (tossPicked())
        serveOkBtn->show();
    if (choice1Picked())
        choice1OkBtn->show();
    if (choice2Picked())
        choice2OkBtn->show();
}

// The step acts in the next frame while the back key is held and may act, or while a widget it
// shows is hidden; nothing in it depends on time.
FrameDemand manager_mainMenu::frameDemand() const
{
    return FrameDemand::nextFrameWhen(
        backPressDue() || (networkDown() && !internetMenu->isShown()) ||
        (tossPicked() && !serveOkBtn->isShown()) || (choice1Picked() && !choice1OkBtn->isShown()) ||
        (choice2Picked() && !choice2OkBtn->isShown()));
}

bool manager_mainMenu::networkDown() const
{
    return !services().network.isReachable();
}

bool manager_mainMenu::backPressDue() const
{
    return stage().isBackHeld() && backCheck2;
}

bool manager_mainMenu::tossPicked() const
{
    return anySwitchedOn({toss1Image, toss2Image});
}

bool manager_mainMenu::choice1Picked() const
{
    return anySwitchedOn({serve1Image, receive1Image, court1Image});
}

bool manager_mainMenu::choice2Picked() const
{
    return anySwitchedOn({serve2Image, receive2Image, court2Image});
}

// The interstitial cycle: a request 5 s after it starts, then a new cycle a minute later.
Routine manager_mainMenu::waitforShow()
{
    co_await wait(5);
    if (inter)
        inter->ShowInterstitial();
    co_await wait(60);
    start(waitforShow());
}

// The back key goes back one page; on the name page it asks whether to quit.
void manager_mainMenu::backMenu()
{
    if (!backCheck1)
        return;
    if (teams->goBack()) {
        // The saved teams' page, over the preferences, went back a page.
    } else if (preferencesScreen->isShown()) {
        preferencesScreen->hide();
    } else if (history->goBack()) {
        // The history, its question or a scoresheet it opened went back a page.
    } else if (nameScreen->isShown()) {
        confirmationScreen->show();
    } else if (rules->goBack()) {
        // The rules' panel, over the toss page, closed.
    } else if (signing->goBack()) {
        // The signing panel, over the match details, closed.
    } else if (details->goBack()) {
        // The match details' panel, over the toss page, closed with what was typed.
    } else if (serveScreen->isShown()) {
        nameScreen->show();
        serveScreen->hide();
    } else if (choice1Screen->isShown()) {
        serveScreen->show();
        choice1Screen->hide();
    } else if (choice2Screen->isShown()) {
        choice1Screen->show();
        choice2Screen->hide();
    } else if (rotationScreen->isShown()) {
        choice2Screen->show();
        rotationScreen->hide();
    }
    start(waitforbackCheck());
}

Routine manager_mainMenu::waitforbackCheck()
{
    co_await wait(1);
    backCheck1 = false;
    backCheck2 = true;
}

// Names.

void manager_mainMenu::WhitePlayer()
{
    takeName(*editText1, team1);
}

void manager_mainMenu::BlackPlayer()
{
    takeName(*editText2, team2);
}

void manager_mainMenu::takeName(TextField &field, bool &usesDefaultName)
{
    if (field.text().size() > nameLimit)
        return;
    // Upper-casing may lengthen the name ("ß" is "SS"); the longer name is kept whole.
    field.setText(services().textCase.toUpper(field.text()));
    usesDefaultName = field.text().isEmpty();
}

void manager_mainMenu::OnReadyClick()
{
    clickThen(btnClickSound, waitForReadyClick());
}

Routine manager_mainMenu::waitForReadyClick()
{
    co_await wait(ButtonWait::menu);
    // With a match left unfinished, the names page is left once the scorer has let it go.
    if (resumeOffer && resumeOffer->asksBeforeNewMatch())
        co_return;
    leaveNamePage();
}

void manager_mainMenu::leaveNamePage()
{
    storeName(Team::A, *editText1, team1);
    storeName(Team::B, *editText2, team2);
    serveScreen->show();
    nameScreen->hide();
    rotationDetailsdata();
}

void manager_mainMenu::storeName(Team team, const TextField &field, bool usesDefaultName)
{
    const QString defaultName =
        team == Team::A ? QStringLiteral("Team 1") : QStringLiteral("Team 2");
    const QString name = usesDefaultName ? defaultName : field.text();
    Settings &settings = services().settings;
    // A signature given at the toss is that team's captain's or coach's, never another's.
    if (settings.getString(MatchKey::teamNameKey(team)) != name)
        services().journal.dropWaiting(MatchEvent::signature);
    settings.setString(MatchKey::teamNameKey(team), name);
}

void manager_mainMenu::rotationDetailsdata()
{
    const Settings &settings = services().settings;
    const QString first = settings.getString(MatchKey::Team1Name);
    const QString second = settings.getString(MatchKey::Team2Name);
    serveTeam1->setText(first);
    team1Name->setText(first);
    serveTeam2->setText(second);
    team2Name->setText(second);
}

// The match format.

void manager_mainMenu::OneSet()
{
    clickThen(btnClickSound, waitForOneSetClick());
}

void manager_mainMenu::ThreeSet()
{
    clickThen(btnClickSound, waitForThreeSetClick());
}

void manager_mainMenu::FiveSet()
{
    clickThen(btnClickSound, waitForFiveSetClick());
}

void manager_mainMenu::FifteenPoints()
{
    clickThen(btnClickSound, waitForFifteenPointsClick());
}

void manager_mainMenu::TwentyFivePoints()
{
    clickThen(btnClickSound, waitForTwentyFivePointsClick());
}

Routine manager_mainMenu::waitForOneSetClick()
{
    co_await wait(ButtonWait::menu);
    pickFormat(MatchKey::Set, 1, {set1, set3, set5}, set1);
}

Routine manager_mainMenu::waitForThreeSetClick()
{
    co_await wait(ButtonWait::menu);
    pickFormat(MatchKey::Set, 3, {set1, set3, set5}, set3);
}

Routine manager_mainMenu::waitForFiveSetClick()
{
    co_await wait(ButtonWait::menu);
    pickFormat(MatchKey::Set, 5, {set1, set3, set5}, set5);
}

Routine manager_mainMenu::waitForFifteenPointsClick()
{
    co_await wait(ButtonWait::menu);
    pickFormat(MatchKey::noOfPoints, 15, {points15, points25}, points15);
}

Routine manager_mainMenu::waitForTwentyFivePointsClick()
{
    co_await wait(ButtonWait::menu);
    pickFormat(MatchKey::noOfPoints, 25, {points15, points25}, points25);
}

void manager_mainMenu::pickFormat(const QString &key, int value,
                                  std::initializer_list<Button *> group, Button *picked)
{
    // The page's own choices are the Indoor match's.
    chooseIndoorPick(services().preferences, services().settings);
    services().settings.setInt(key, value);
    showPicked(group, picked);
}

// The quit confirmation.

void manager_mainMenu::confirmationYesClick()
{
    clickThen(btnClickSound, waitForconfirmationYesClick());
}

Routine manager_mainMenu::waitForconfirmationYesClick()
{
    co_await wait(ButtonWait::menu);
    services().app.quit();
}

void manager_mainMenu::confirmationNoClick()
{
    clickThen(btnClickSound, waitForconfirmationNoClick());
}

// A fresh menu over the match state as it stands: no reset here.
Routine manager_mainMenu::waitForconfirmationNoClick()
{
    co_await wait(ButtonWait::menu);
    stage().loadScene(SceneName::MainMenu);
}

// The network notice: its OK shrinks while pressed, then the notice goes; the per-frame step
// brings it back while the network stays down.

void manager_mainMenu::InternetOkClick()
{
    btnClickSound->play();
    internetOk->setScale(0.8);
    start(waitforInternetOkClick());
}

Routine manager_mainMenu::waitforInternetOkClick()
{
    co_await wait(ButtonWait::menu);
    internetOk->setScale(1);
    co_await wait(0.2);
    internetMenu->hide();
}

// The toss.

void manager_mainMenu::serveTeamAClick()
{
    clickThen(btnClickSound, waitForserveTeamAClick());
}

void manager_mainMenu::serveTeamBClick()
{
    clickThen(btnClickSound, waitForserveTeamBClick());
}

Routine manager_mainMenu::waitForserveTeamAClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pickToss, Team::A);
}

Routine manager_mainMenu::waitForserveTeamBClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pickToss, Team::B);
}

void manager_mainMenu::pickToss(Team winner)
{
    toss1Image->setSwitchedOn(winner == Team::A);
    toss2Image->setSwitchedOn(winner == Team::B);
    services().settings.setInt(MatchKey::toss, teamNumber(winner));
}

void manager_mainMenu::serveOkClick()
{
    clickThen(btnClickSound, waitForserveOkClick());
}

Routine manager_mainMenu::waitForserveOkClick()
{
    co_await wait(ButtonWait::menu);
    serveScreen->hide();
    choice1Screen->show();
    setTitle(*choice1Screentitle, ChoicePage::First);
}

// The choice pages.

void manager_mainMenu::choice1ServeClick()
{
    clickThen(btnClickSound, waitForchoice1ServeClick());
}

void manager_mainMenu::choice1ReceiverClick()
{
    clickThen(btnClickSound, waitForchoice1ReceiverClick());
}

void manager_mainMenu::choice1CourtClick()
{
    clickThen(btnClickSound, waitForchoice1CourtClick());
}

void manager_mainMenu::choice2ServeClick()
{
    clickThen(btnClickSound, waitForchoice2ServeClick());
}

void manager_mainMenu::choice2ReceiverClick()
{
    clickThen(btnClickSound, waitForchoice2ReceiverClick());
}

void manager_mainMenu::choice2CourtClick()
{
    clickThen(btnClickSound, waitForchoice2CourtClick());
}

Routine manager_mainMenu::waitForchoice1ServeClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::First, Choice::Serve);
}

Routine manager_mainMenu::waitForchoice1ReceiverClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::First, Choice::Receive);
}

Routine manager_mainMenu::waitForchoice1CourtClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::First, Choice::Court);
}

Routine manager_mainMenu::waitForchoice2ServeClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::Second, Choice::Serve);
}

Routine manager_mainMenu::waitForchoice2ReceiverClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::Second, Choice::Receive);
}

Routine manager_mainMenu::waitForchoice2CourtClick()
{
    return after(ButtonWait::menu, &manager_mainMenu::pick, ChoicePage::Second, Choice::Court);
}

std::array<ImageWidget *, 3> manager_mainMenu::marksOf(ChoicePage page) const
{
    if (page == ChoicePage::First)
        return {serve1Image, receive1Image, court1Image};
    return {serve2Image, receive2Image, court2Image};
}

// The mark of the pick, then who serves first, then (on the winner's page) the pick itself.
void manager_mainMenu::pick(ChoicePage page, Choice choice)
{
    const std::array<ImageWidget *, 3> marks = marksOf(page);
    const std::array<Choice, 3> order{Choice::Serve, Choice::Receive, Choice::Court};
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i]->setSwitchedOn(order[i] == choice);

    Settings &settings = services().settings;
    const std::optional<Team> picking = pickingTeam(settings.getInt(MatchKey::toss), page);
    const std::optional<Team> server = picking ? firstServer(*picking, choice) : std::nullopt;
    if (server) {
        settings.setInt(MatchKey::serve, teamNumber(*server));
        settings.setInt(MatchKey::Originalserve, teamNumber(*server));
    }
    if (page == ChoicePage::First)
        settings.setInt(MatchKey::choiceSelected, static_cast<int>(choice));
}

// The title follows the stored toss and names as they are now; without a toss it stays.
void manager_mainMenu::setTitle(Label &title, ChoicePage page)
{
    const std::optional<Team> picking =
        pickingTeam(services().settings.getInt(MatchKey::toss), page);
    if (!picking)
        return;
    title.setComposedText(
        {TextPart::user(services().settings.getString(MatchKey::teamNameKey(*picking))),
         TextPart::fixed(choiceTitleEnd())});
}

void manager_mainMenu::choice1OkClick()
{
    clickThen(btnClickSound, waitForchoice1OkClick());
}

Routine manager_mainMenu::waitForchoice1OkClick()
{
    co_await wait(ButtonWait::menu);
    choice1Screen->hide();
    choice2Screen->show();
    setTitle(*choice2Screentitle, ChoicePage::Second);
    choice2list();
}

void manager_mainMenu::choice2list()
{
    const int winnersPick = services().settings.getInt(MatchKey::choiceSelected);
    if (winnersPick < static_cast<int>(Choice::Serve) ||
        winnersPick > static_cast<int>(Choice::Court))
        return;
    const auto taken = static_cast<Choice>(winnersPick);
    setPairShown(choice2ServeName, choice2ServeTick, taken != Choice::Serve);
    setPairShown(choice2ReceiverName, choice2ReceiverTick, taken != Choice::Receive);
    setPairShown(choice2CourtName, choice2CourtTick, taken != Choice::Court);
}

void manager_mainMenu::choice2OkClick()
{
    clickThen(btnClickSound, waitForchoice2OkClick());
}

Routine manager_mainMenu::waitForchoice2OkClick()
{
    co_await wait(ButtonWait::menu);
    choice2Screen->hide();
    rotationScreen->show();
}

// The line-up question.

void manager_mainMenu::rotationYesClick()
{
    clickThen(btnClickSound, waitforShow());
    services().settings.setInt(MatchKey::rotation, 1);
    start(waitForrotationYesClick());
}

Routine manager_mainMenu::waitForrotationYesClick()
{
    co_await wait(ButtonWait::menu);
    rotationScreen->hide();
    roatationDetails->show();
    rotationDetailsdata();
}

void manager_mainMenu::rotationNoClick()
{
    btnClickSound->play();
    services().settings.setInt(MatchKey::rotation, 0);
    start(waitForrotationNoClick());
}

Routine manager_mainMenu::waitForrotationNoClick()
{
    co_await wait(ButtonWait::menu);
    if (setUpThrownAway_)
        co_return;
    stage().loadScene(SceneName::GamePlay);
}

// Throws the whole set-up away and starts the menu again.
void manager_mainMenu::rotationBackClick()
{
    btnClickSound->play();
    matchReset(services().settings);
    setUpThrownAway_ = true;
    start(waitForrotationBackClick());
}

Routine manager_mainMenu::waitForrotationBackClick()
{
    co_await wait(ButtonWait::menu);
    stage().loadScene(SceneName::MainMenu);
}
