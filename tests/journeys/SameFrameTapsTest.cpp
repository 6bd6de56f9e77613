#include "platform/engine/PointerInput.h"
#include "platform/store/Settings.h"
#include "platform/widgets/Widget.h"
#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A scoring screen on a match set up in the store, the score of the set already played so far.
void openSet(SceneDriver &driver, int sets, int points, int teamA, int teamB)
{
    Settings &store = driver.settings();
    store.setInt("Set", sets);
    store.setInt("noOfPoints", points);
    store.setInt("CurrentSet", 1);
    store.setString("Team1Name", "EAGLES");
    store.setString("Team2Name", "HAWKS");
    store.setInt("toss", 1);
    store.setInt("choiceSelected", 1);
    store.setInt("serve", 1);
    store.setInt("Originalserve", 1);
    store.setInt("TeamAScore", teamA);
    store.setInt("TeamBScore", teamB);
    run(driver, "scene GamePlay");
}

void setWonInAThreeSetMatch(SceneDriver &driver)
{
    openSet(driver, 3, 25, 24, 0);
    tapAndWait(driver, "addTeam1", "0.3");
}

void matchWonInOneSet(SceneDriver &driver)
{
    openSet(driver, 1, 15, 14, 0);
    tapAndWait(driver, "addTeam1", "0.3");
}

void decidingSet(SceneDriver &driver)
{
    driver.settings().setInt("ownTeamA", 1);
    driver.settings().setInt("ownTeamB", 1);
    openSet(driver, 3, 25, 0, 0);
    driver.settings().setInt("CurrentSet", 3);
    run(driver, "scene GamePlay");
}

struct ConfirmCase
{
    const char *what;
    QString scene;
    void (*arrange)(SceneDriver &);
    QString button;
};

const ConfirmCase confirmCases[] = {
    {"Ready", SceneName::MainMenu, [](SceneDriver &) {}, "OnReadyClick"},
    {"TossOk", SceneName::MainMenu,
     [](SceneDriver &driver) {
         walkSetUpTo(driver, SetUpPage::Toss);
         tapAndWait(driver, "serveTeamAClick");
         run(driver, "frames 1");
     },
     "serveOkClick"},
    {"FirstChoiceOk", SceneName::MainMenu,
     [](SceneDriver &driver) {
         walkSetUpTo(driver, SetUpPage::Choice1);
         tapAndWait(driver, "choice1ServeClick");
         run(driver, "frames 1");
     },
     "choice1OkClick"},
    {"SecondChoiceOk", SceneName::MainMenu,
     [](SceneDriver &driver) {
         walkSetUpTo(driver, SetUpPage::Choice2);
         tapAndWait(driver, "choice2ReceiverClick");
         run(driver, "frames 1");
     },
     "choice2OkClick"},
    {"LineupYes", SceneName::MainMenu,
     [](SceneDriver &driver) { walkSetUpTo(driver, SetUpPage::Lineup); }, "rotationYesClick"},
    {"LineupNo", SceneName::MainMenu,
     [](SceneDriver &driver) { walkSetUpTo(driver, SetUpPage::Lineup); }, "rotationNoClick"},
    {"LineupBack", SceneName::MainMenu,
     [](SceneDriver &driver) { walkSetUpTo(driver, SetUpPage::Lineup); }, "rotationBackClick"},
    {"LineupDone", SceneName::MainMenu,
     [](SceneDriver &driver) {
         walkSetUpTo(driver, SetUpPage::LineupEntry);
         typeLineup(driver, 'A', {"1", "2", "3", "4", "5", "6"});
         typeLineup(driver, 'B', {"7", "8", "9", "10", "11", "12"});
     },
     "DoneClick"},
    {"QuitYes", SceneName::MainMenu, [](SceneDriver &driver) { run(driver, "back 0"); },
     "confirmationYesClick"},
    {"QuitNo", SceneName::MainMenu, [](SceneDriver &driver) { run(driver, "back 0"); },
     "confirmationNoClick"},
    {"NetworkNoticeOk", SceneName::MainMenu,
     [](SceneDriver &driver) {
         run(driver, "network off");
         run(driver, "frames 1");
     },
     "InternetOkClick"},
    {"SetResultOk", SceneName::GamePlay, setWonInAThreeSetMatch, "resultOKBtn"},
    {"MatchResultOk", SceneName::GamePlay, matchWonInOneSet, "resultOKBtn"},
    {"SummaryMainMenu", SceneName::GamePlay,
     [](SceneDriver &driver) {
         matchWonInOneSet(driver);
         tapAndWait(driver, "resultOKBtn", "0.3");
     },
     "mainMenuFinalBtn"},
    {"LeaveMatchYes", SceneName::GamePlay,
     [](SceneDriver &driver) {
         openSet(driver, 3, 25, 3, 2);
         tapAndWait(driver, "mainMenuBtn");
     },
     "confirmationYesBtn"},
    {"LeaveMatchNo", SceneName::GamePlay,
     [](SceneDriver &driver) {
         openSet(driver, 3, 25, 3, 2);
         tapAndWait(driver, "mainMenuBtn");
     },
     "confirmationNoBtn"},
    {"InMatchLineupDone", SceneName::GamePlay,
     [](SceneDriver &driver) {
         driver.settings().setInt("rotation", 1);
         openSet(driver, 3, 25, 3, 2);
         tapAndWait(driver, "onLeftRotationClick", "0.3");
     },
     "onDoneRotationGameplayClick"},
    {"InMatchLineupBack", SceneName::GamePlay,
     [](SceneDriver &driver) {
         driver.settings().setInt("rotation", 1);
         openSet(driver, 3, 25, 3, 2);
         tapAndWait(driver, "onLeftRotationClick", "0.3");
     },
     "onBackClick"},
    {"DecidingSetPointsOk", SceneName::GamePlay, decidingSet, "resultPointsOKBtn"},
    {"DecidingSetServeOk", SceneName::GamePlay,
     [](SceneDriver &driver) {
         decidingSet(driver);
         tapAndWait(driver, "resultPointsOKBtn", "0.3");
         tapAndWait(driver, "serveTeamBClick", "0.3");
         run(driver, "frames 1");
     },
     "serveOkClick"},
};

void PrintTo(const ConfirmCase &confirm, std::ostream *out)
{
    *out << confirm.what;
}

// Two fingers' taps on the widget's centre, delivered in the same frame.
void tapTwiceInOneFrame(SceneDriver &driver, const QString &name)
{
    const auto found = findWidget(driver.stage(), name);
    ASSERT_TRUE(std::holds_alternative<Widget *>(found)) << name.toStdString();
    const Widget *widget = std::get<Widget *>(found);
    const QPointF centre = widget->mapToScene(QPointF(widget->width() / 2, widget->height() / 2));
    for (int tap = 0; tap < 2; ++tap)
        driver.stage().post([&driver, centre] { sendTap(driver.stage().window(), centre); });
    driver.stage().runVirtualFrames(1);
}

// What a tap left once every delayed action and the ads asked after it have run: the store, the
// scene and what the fakes recorded, the click sounds aside (each tap makes its own), and a quit
// asked again at once counted once (an app that is quitting quits once).
struct Outcome
{
    QJsonObject store;
    QString scene;
    QJsonArray events;

    bool operator==(const Outcome &) const = default;
};

Outcome outcomeOf(SceneDriver &driver)
{
    run(driver, "wait 4");
    Outcome outcome{run(driver, "store")["keys"].toObject(), driver.stage().sceneName(), {}};
    for (const QJsonValue &event : driver.recorder().events()) {
        const bool askedAgain =
            event["type"] == "quit" && !outcome.events.isEmpty() && outcome.events.last() == event;
        if (event["type"] != "sound" && !askedAgain)
            outcome.events.append(event);
    }
    return outcome;
}

std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
{
    return out << outcome.scene.toStdString() << " "
               << QJsonDocument(outcome.store).toJson(QJsonDocument::Compact).toStdString();
}

class SameFrameTapsTest : public ::testing::TestWithParam<ConfirmCase>
{
protected:
    std::unique_ptr<SceneDriver> arranged()
    {
        auto driver = driverOn(GetParam().scene);
        matchReset(driver->settings());
        GetParam().arrange(*driver);
        return driver;
    }
};

} // namespace

TEST_P(SameFrameTapsTest, TwoTapsInOneFrameOnAConfirmButtonActOnce)
{
    const auto once = arranged();
    run(*once, "tap " + GetParam().button);
    const auto twice = arranged();
    tapTwiceInOneFrame(*twice, GetParam().button);

    EXPECT_EQ(outcomeOf(*twice), outcomeOf(*once));
}

INSTANTIATE_TEST_SUITE_P(ConfirmButtons, SameFrameTapsTest, ::testing::ValuesIn(confirmCases),
                         [](const auto &info) { return std::string(info.param.what); });

TEST(SameFrameTaps, TwoTapsInOneFrameOnAPointButtonCountTwoPoints)
{
    auto driver = driverOn(SceneName::GamePlay);
    matchReset(driver->settings());
    openSet(*driver, 3, 25, 0, 0);
    tapTwiceInOneFrame(*driver, "addTeam1");
    run(*driver, "wait 0.3");
    EXPECT_EQ(driver->settings().getInt("TeamAScore"), 2);
}
