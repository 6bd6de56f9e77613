// Thousands of random steps from a cold start: taps on whatever can be tapped, hard texts typed
// into whatever field is in reach, the back key, focus and network changes and waits, with the
// match state checked after every step. The steps are shared among shards that ctest runs side by
// side, each from a cold start on a seed of its own (the first seed plus the shard's number).
// RALLYMARK_SOAK_SEED (the first seed) and RALLYMARK_SOAK_STEPS (the steps of all shards) replay or
// lengthen a run.
#include "platform/widgets/TextField.h"
#include "state/SceneNames.h"
#include "tests/soak/ReachableWidgets.h"
#include "tests/soak/SoakInvariants.h"
#include "tests/support/HardStrings.h"
#include "tests/support/TestScenes.h"

#include <QSet>

#include <deque>
#include <iostream>
#include <random>

namespace {

constexpr unsigned defaultSeed = 20261223;
constexpr int defaultSteps = 5000;
constexpr int shards = 5;

unsigned envNumber(const char *name, unsigned fallback)
{
    bool isNumber = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&isNumber);
    return isNumber ? value : fallback;
}

// How often a reachable button is picked: the buttons that move a match on often, a page's picks
// a few times before its OK, and the ones that take back, pause or throw the match away seldom,
// so that whole matches get played.
double tapWeight(const QString &name)
{
    static const QSet<QString> onward{
        "addTeam1",          "addTeam2",          "resultOKBtn",
        "resultPointsOKBtn", "mainMenuFinalBtn",  "OnReadyClick",
        "serveOkClick",      "choice1OkClick",    "choice2OkClick",
        "rotationNoClick",   "DoneClick",         "onDoneRotationGameplayClick",
        "InternetOkClick",   "confirmationNoBtn", "confirmationNoClick"};
    static const QSet<QString> picks{"serveTeamAClick",
                                     "serveTeamBClick",
                                     "choice1ServeClick",
                                     "choice1ReceiverClick",
                                     "choice1CourtClick",
                                     "choice2ServeClick",
                                     "choice2ReceiverClick",
                                     "choice2CourtClick",
                                     "rotationYesClick",
                                     "onLeftRotationClick",
                                     "onRightRotationClick",
                                     "onBackClick",
                                     "OneSet",
                                     "ThreeSet",
                                     "FiveSet",
                                     "FifteenPoints",
                                     "TwentyFivePoints",
                                     "shareBtn"};
    static const QSet<QString> setbacks{
        "lessTeam1",          "lessTeam2",           "timeOut1team1",     "timeOut2team1",
        "timeOut1team2",      "timeOut2team2",       "rotationBackClick", "mainMenuBtn",
        "confirmationYesBtn", "confirmationYesClick"};
    if (onward.contains(name))
        return 25;
    if (picks.contains(name))
        return 4;
    if (setbacks.contains(name))
        return 0.5;
    return 1;
}

template <typename Number> Number uniform(std::mt19937 &random, Number low, Number high)
{
    if constexpr (std::is_integral_v<Number>)
        return std::uniform_int_distribution<Number>(low, high)(random);
    else
        return std::uniform_real_distribution<Number>(low, high)(random);
}

template <typename Item, typename Weight>
const Item &pick(std::mt19937 &random, const std::vector<Item> &items, Weight weight)
{
    std::vector<double> weights;
    for (const Item &item : items)
        weights.push_back(weight(item));
    return items[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
}

// Chooses each step from what the screen offers right now.
class RandomScorer
{
public:
    RandomScorer(unsigned seed, QStringList texts) : random_(seed), texts_(std::move(texts)) {}

    QString nextCommand(const Stage &stage)
    {
        const std::vector<Reachable> buttons = tappableButtons(stage);
        const std::vector<Reachable> fields = reachableFields(stage);
        const bool emptyField =
            std::any_of(fields.begin(), fields.end(), [](const Reachable &field) {
                return qobject_cast<TextField *>(field.widget)->text().isEmpty();
            });
        double tapWeights = 0;
        for (const Reachable &button : buttons)
            tapWeights += tapWeight(button.name);
        enum Kind { Tap, Type, Back, Focus, Network, Wait };
        // A screen that offers only seldom-picked buttons is mostly waited on.
        const std::vector<std::pair<Kind, double>> kinds{{Tap, std::min(70.0, 3 * tapWeights)},
                                                         {Type, fields.empty() ? 0.0
                                                                : emptyField   ? 30.0
                                                                               : 5.0},
                                                         {Back, 1},
                                                         {Focus, focusLost_ ? 10.0 : 2.0},
                                                         {Network, networkOff_ ? 40.0 : 1.5},
                                                         {Wait, 25}};
        switch (pick(random_, kinds, [](const auto &kind) { return kind.second; }).first) {
        case Tap:
            return "tap " + pick(random_, buttons, [](const Reachable &button) {
                                return tapWeight(button.name);
                            }).name;
        case Type:
            return "type " + fields[uniform<std::size_t>(random_, 0, fields.size() - 1)].name +
                   ' ' + typedText();
        case Back:
            return uniform(random_, 0, 3) == 0
                       ? QStringLiteral("back %1").arg(uniform(random_, 1.0, 3.0))
                       : QStringLiteral("back 0");
        case Focus:
            focusLost_ = !focusLost_;
            return focusLost_ ? "focus lost" : "focus gained";
        case Network:
            networkOff_ = !networkOff_;
            return networkOff_ ? "network off" : "network on";
        case Wait:
            return waitCommand();
        }
        return {};
    }

private:
    QString typedText()
    {
        if (texts_.isEmpty() || uniform(random_, 0, 6) == 0)
            return {};
        return texts_[uniform<qsizetype>(random_, 0, texts_.size() - 1)];
    }
    // Mostly a few frames or the length of a button's wait; now and then long enough for a
    // timeout, an interstitial cycle or a share to run their course.
    QString waitCommand()
    {
        switch (uniform(random_, 0, 9)) {
        case 0:
            return QStringLiteral("wait %1").arg(uniform(random_, 3.0, 70.0));
        case 1:
        case 2:
        case 3:
        case 4:
            return QStringLiteral("wait %1").arg(uniform(random_, 0.2, 2.0));
        default:
            return QStringLiteral("frames %1").arg(uniform(random_, 1, 20));
        }
    }

    std::mt19937 random_;
    QStringList texts_;
    bool focusLost_ = false;
    bool networkOff_ = false;
};

bool finalSummaryShown(const Stage &stage)
{
    return scoringScreenShows(stage, "shareScreen").value_or(false);
}

QString lastCommands(const std::deque<QString> &commands)
{
    QStringList lines;
    for (const QString &command : commands)
        lines.append(command.left(80));
    return lines.join(u'\n');
}

class Soak : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(Soak, ThousandsOfRandomStepsKeepTheMatchStateSoundAndPlayWholeMatches)
{
    const int shard = GetParam();
    const unsigned seed = envNumber("RALLYMARK_SOAK_SEED", defaultSeed) + unsigned(shard);
    const int allSteps = static_cast<int>(envNumber("RALLYMARK_SOAK_STEPS", defaultSteps));
    const int steps = allSteps / shards + int(shard < allSteps % shards);
    const QStringList texts = hardStrings();
    ASSERT_FALSE(texts.isEmpty());

    const QTemporaryDir folder;
    const QString storePath = folder.filePath(QStringLiteral("settings.sqlite"));
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, storePath});
    driver.calendar().date = QDate(2026, 12, 23);
    run(driver, "start");

    std::cout << "soak shard=" << shard << " seed=" << seed << " steps=" << steps << std::endl;
    RandomScorer scorer(seed, texts);
    SoakInvariants invariants(storePath);
    std::deque<QString> recent;
    int matches = 0;
    bool summaryShown = false;
    // The walk finishes about a match in a thousand steps, so a shard that has not finished its
    // matches by its last step goes on, up to twice its steps, until it has.
    const int matchesWanted = steps / 1000;
    int step = 1;
    for (; step <= steps || (matches < matchesWanted && step <= 2 * steps); ++step) {
        const QString command = scorer.nextCommand(driver.stage());
        recent.push_back(command);
        if (recent.size() > 12)
            recent.pop_front();
        const QString where =
            QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(command.left(80));
        const QJsonObject answer = driver.execute(command);
        ASSERT_TRUE(answer["ok"].toBool())
            << where.toStdString() << ": " << answer["error"].toString().toStdString()
            << "\nlast commands:\n"
            << lastCommands(recent).toStdString();
        const QStringList broken = invariants.brokenAfterStep(driver);
        ASSERT_TRUE(broken.isEmpty()) << where.toStdString() << ": "
                                      << broken.join("; ").toStdString() << "\nlast commands:\n"
                                      << lastCommands(recent).toStdString();
        const bool shown = finalSummaryShown(driver.stage());
        matches += shown && !summaryShown;
        summaryShown = shown;
        // The fakes' record is not looked at; it would only grow.
        driver.recorder().take();
    }
    std::cout << "soak shard=" << shard << " steps played=" << step - 1 << " matches=" << matches
              << " checks=" << invariants.checksRun() << std::endl;
    EXPECT_GE(matches, matchesWanted)
        << "seed " << seed << ": the steps wandered without finishing matches";
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, shards));
