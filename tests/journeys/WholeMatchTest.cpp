#include "state/MatchKeys.h"
#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <optional>

namespace {

struct SetScore
{
    int team1;
    int team2;
};

enum class Lineups { Typed, None };

// A whole match as the scorer plays it: the set-up picks, every set's final score and what the
// final summary then says.
struct Journey
{
    const char *name;
    // The format's and the points' buttons; empty for the menu's own best-of-three to 25, whose
    // buttons are already picked.
    QString format;
    QString points;
    int sets;
    QString tossPick;
    QString choice1;
    QString choice2;
    Lineups lineups;
    std::vector<SetScore> scores;
    // The team picked to serve first in the deciding set, when its set of 25 is cut to 15.
    std::optional<Team> decidingServe;
    QString finalResult;
    QString matchBetween;
    QString matchSummary;
    // The window the match is played in.
    QSize window{1080, 1920};
};

void PrintTo(const Journey &journey, std::ostream *out)
{
    *out << journey.name;
}

const QStringList playersA{"Ana", "Cleo", "Dina", "Emma", "Fern", "Gia"};
const QStringList playersB{"7", "8", "9", "10", "11", "12"};

// From a cold start through the splash, the set-up, every set, the final summary and a share back
// to the menu, with taps and typing alone.
class WholeMatch : public SceneTest, public ::testing::WithParamInterface<Journey>
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::Splash);
        driver->calendar().date = QDate(2026, 12, 23);
        const QSize window = GetParam().window;
        run(*driver, QStringLiteral("window %1 %2").arg(window.width()).arg(window.height()));
        run(*driver, "start");
    }

    QJsonObject storedKeys() { return run(*driver, "store")["keys"].toObject(); }

    void setUp(const Journey &journey)
    {
        run(*driver, "wait 6.1");
        ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
        run(*driver, "type editText1 hawks");
        run(*driver, "type editText2 owls");
        for (const QString &pick : {journey.format, journey.points}) {
            if (!pick.isEmpty())
                tapAndWait(pick);
        }
        walkSetUpTo(*driver, SetUpPage::Lineup,
                    {journey.tossPick, journey.choice1, journey.choice2});
        if (journey.lineups == Lineups::None) {
            tapAndWait("rotationNoClick");
            return;
        }
        tapAndWait("rotationYesClick");
        typeLineup(*driver, 'A', playersA);
        typeLineup(*driver, 'B', playersB);
        tapAndWait("DoneClick");
    }

    // Rallies up to the set's score: with a margin of two the sides alternate, so that a deuce set
    // runs past its target; otherwise the loser's points come first. Either way the winner's last
    // point is the one that ends the set.
    void playSet(SetScore score)
    {
        const bool team1Wins = score.team1 > score.team2;
        const QString winner = team1Wins ? "addTeam1" : "addTeam2";
        const QString loser = team1Wins ? "addTeam2" : "addTeam1";
        const int won = std::max(score.team1, score.team2);
        const int lost = std::min(score.team1, score.team2);
        QStringList taps;
        if (won - lost == 2) {
            for (int rally = 0; rally < lost; ++rally)
                taps << winner << loser;
        } else {
            for (int rally = 0; rally < lost; ++rally)
                taps << loser;
        }
        while (taps.count(winner) < won)
            taps << winner;
        for (const QString &tap : taps)
            tapAndWait(tap, "0.3");
        // A set won after deuce ends in the next frame.
        run(*driver, "frames 1");
    }

    // The deciding set of a match of 25 is cut to 15 and its first serve picked afresh.
    void pickDecidingServe(Team team)
    {
        ASSERT_TRUE(visible("gamePlayManager.pointsSelection"));
        tapAndWait("resultPointsOKBtn");
        pickThenOk(*driver, team == Team::A ? "serveTeamAClick" : "serveTeamBClick",
                   "serveOkClick");
    }

    void share()
    {
        tapAndWait("shareBtn", "0.3");
        // The picture is written in the background; the share sheet is asked once it is done.
        for (int frame = 0; frame < 600 && recorded({{"type", "share"}}) == 0; ++frame)
            run(*driver, "frames 1");
        run(*driver, "focus lost");
        run(*driver, "wait 0.2");
        run(*driver, "focus gained");
        run(*driver, "wait 0.2");
    }

    QStringList sceneLoads()
    {
        QStringList scenes;
        for (const QJsonValue &event : driver->recorder().events()) {
            if (event["type"] == "scene")
                scenes.append(event["name"].toString());
        }
        return scenes;
    }
};

} // namespace

TEST_P(WholeMatch, IsPlayedFromAColdStartToItsSharedSummaryAndBackToAFreshMenu)
{
    const Journey &journey = GetParam();
    setUp(journey);
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    const QQuickItem &scoring = *driver->stage().sceneRoot();
    EXPECT_EQ(scoring.width() > scoring.height(), journey.window.width() > journey.window.height())
        << "the scoring screen turns with the window";

    QStringList expectedScenes{SceneName::Splash, SceneName::MainMenu};
    for (std::size_t set = 0; set < journey.scores.size(); ++set) {
        expectedScenes.append(SceneName::GamePlay);
        if (journey.decidingServe && static_cast<int>(set) == journey.sets - 1) {
            pickDecidingServe(*journey.decidingServe);
            expectedScenes.append(SceneName::GamePlay);
        }
        playSet(journey.scores[set]);
        ASSERT_TRUE(visible("gamePlayManager.resultDisplay")) << "set " << set + 1;
        tapAndWait("resultOKBtn");
    }
    expectedScenes.append(SceneName::MainMenu);

    ASSERT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.finalResult"), journey.finalResult);
    EXPECT_EQ(text("gamePlayManager.matchBetween"), journey.matchBetween);
    EXPECT_EQ(text("gamePlayManager.matchSummary"), journey.matchSummary);
    EXPECT_EQ(text("gamePlayManager.setAndDate"), "23-12-2026");

    const QJsonObject keys = storedKeys();
    EXPECT_EQ(keys[MatchKey::Set], journey.sets);
    int wonByTeam1 = 0;
    for (int set = 1; set <= journey.sets; ++set) {
        const bool played = set <= static_cast<int>(journey.scores.size());
        const QString score = played ? QStringLiteral("%1 : %2")
                                           .arg(journey.scores[set - 1].team1)
                                           .arg(journey.scores[set - 1].team2)
                                     : QString();
        if (played && journey.scores[set - 1].team1 > journey.scores[set - 1].team2)
            ++wonByTeam1;
        EXPECT_EQ(keys[MatchKey::setScoreKey(journey.sets, set)].toString(), score)
            << "set " << set;
        EXPECT_EQ(text(QStringLiteral("gamePlayManager.scoreShare%1").arg(set)), score)
            << "set " << set;
        EXPECT_EQ(text(QStringLiteral("gamePlayManager.set%1/0").arg(set)),
                  QStringList({"1st", "2nd", "3rd", "4th", "5th"}).at(set - 1));
        EXPECT_EQ(text(QStringLiteral("gamePlayManager.TimeDisplaySet%1").arg(set)).isEmpty(),
                  !played)
            << "set " << set;
    }
    // A count of nought is never written.
    EXPECT_EQ(keys[MatchKey::ownTeamA].toInt(), wonByTeam1);
    EXPECT_EQ(keys[MatchKey::ownTeamB].toInt(),
              static_cast<int>(journey.scores.size()) - wonByTeam1);
    for (int slot = 1; slot <= 6 && journey.lineups == Lineups::Typed; ++slot) {
        EXPECT_EQ(keys[MatchKey::startingLineupKey(Team::A, slot)], playersA[slot - 1]);
        EXPECT_EQ(keys[MatchKey::startingLineupKey(Team::B, slot)], playersB[slot - 1]);
    }
    if (journey.decidingServe) {
        EXPECT_EQ(keys[MatchKey::Originalserve].toInt(), teamNumber(*journey.decidingServe));
    }
    EXPECT_EQ(keys[MatchKey::rotation].toInt(), journey.lineups == Lineups::Typed ? 1 : 0);

    share();
    tapAndWait("mainMenuFinalBtn");
    run(*driver, "frames 1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    EXPECT_EQ(
        storedKeys(),
        (QJsonObject{{MatchKey::Set, 3}, {MatchKey::noOfPoints, 25}, {MatchKey::CurrentSet, 1}}));

    EXPECT_EQ(sceneLoads(), expectedScenes);
    EXPECT_EQ(recorded({{"type", "file"}}), 1);
    EXPECT_EQ(recorded({{"type", "share"}}), 1);
    EXPECT_GT(recorded({{"type", "sound"}, {"name", "btnClickSound"}}), 0) << "the menu's clicks";
    EXPECT_GT(recorded({{"type", "sound"}, {"name", "click"}}), 0) << "the scoring screen's clicks";
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "music"}}), 1);
}

namespace {

const Journey journeys[] = {Journey{"OneSetOf25",
                                    "OneSet",
                                    {},
                                    1,
                                    "serveTeamAClick",
                                    "choice1ServeClick",
                                    "choice2ReceiverClick",
                                    Lineups::None,
                                    {{25, 21}},
                                    {},
                                    "HAWKS team has own the match.",
                                    "HAWKS v/s OWLS  1 - 0",
                                    "HAWKS had own the toss and selected to serve."},
                            Journey{"ThreeSetsOf25WithLineupsWonTwoOneInADecidingSetTo15",
                                    {},
                                    {},
                                    3,
                                    "serveTeamBClick",
                                    "choice1ReceiverClick",
                                    "choice2CourtClick",
                                    Lineups::Typed,
                                    {{25, 18}, {22, 25}, {15, 12}},
                                    Team::B,
                                    "HAWKS team has own the match.",
                                    "HAWKS v/s OWLS  2 - 1",
                                    "OWLS had own the toss and selected to receive."},
                            Journey{"FiveSetsOf15WonThreeTwo",
                                    "FiveSet",
                                    "FifteenPoints",
                                    5,
                                    "serveTeamAClick",
                                    "choice1CourtClick",
                                    "choice2ServeClick",
                                    Lineups::None,
                                    {{15, 10}, {13, 15}, {9, 15}, {15, 11}, {12, 15}},
                                    {},
                                    "OWLS team has own the match.",
                                    "HAWKS v/s OWLS  2 - 3",
                                    "HAWKS had own the toss and selected the court."},
                            Journey{"ThreeSetsWonTwoNilWithASetDecidedAt31To29",
                                    {},
                                    {},
                                    3,
                                    "serveTeamBClick",
                                    "choice1ServeClick",
                                    "choice2ReceiverClick",
                                    Lineups::None,
                                    {{29, 31}, {20, 25}},
                                    {},
                                    "OWLS team has own the match.",
                                    "HAWKS v/s OWLS  0 - 2",
                                    "OWLS had own the toss and selected to serve."}};

// The same match on a tablet on its side: the scoring screen turned to landscape.
Journey onItsSide(Journey journey)
{
    journey.window = {1920, 1080};
    return journey;
}

std::string nameOf(const ::testing::TestParamInfo<Journey> &info)
{
    return info.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Journeys, WholeMatch, ::testing::ValuesIn(journeys), nameOf);
INSTANTIATE_TEST_SUITE_P(Landscape, WholeMatch, ::testing::Values(onItsSide(journeys[1])), nameOf);
