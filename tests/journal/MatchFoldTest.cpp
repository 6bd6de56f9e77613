#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "match/MatchProjection.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/SceneNames.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Where the keys the scoring screen wrote differ from those the fold of its journal gives.
QStringList differences(const Settings &store, const QVariantMap &folded)
{
    QStringList differ;
    for (auto it = folded.begin(); it != folded.end(); ++it) {
        const QString stored = it.value().typeId() == QMetaType::Int
                                   ? QString::number(store.getInt(it.key()))
                                   : store.getString(it.key());
        if (stored != it.value().toString())
            differ.append(it.key() + ": stored " + stored + ", folded " + it.value().toString());
    }
    for (const QString &key : store.keys()) {
        if (!folded.contains(key))
            differ.append(key + ": stored, not folded");
    }
    return differ;
}

// The scorer's taps, drawn at random: any of them the screen refuses is simply not made.
const QStringList points{"addTeam1", "addTeam2"};
const QStringList others{"lessTeam1",
                         "lessTeam2",
                         "tOut1Team1",
                         "tOut2Team1",
                         "tOut1Team2",
                         "tOut2Team2",
                         "resultOKBtn",
                         "resultUndoBtn",
                         "resultPointsOKBtn",
                         "serveTeamAClick",
                         "serveTeamBClick",
                         "serveOkClick",
                         "openOfficiatingClick",
                         "officiatingTeam1Click",
                         "officiatingTeam2Click",
                         "pickPlayer1",
                         "pickPlayer4",
                         "pickPlayer5",
                         "pickPlayer6",
                         "substituteClick",
                         "exceptionalClick",
                         "liberoClick",
                         "nameLiberoClick",
                         "warningClick",
                         "penaltyClick",
                         "expulsionClick",
                         "delayClick",
                         "memberPlayerClick",
                         "memberCoachClick",
                         "liberoExitOkClick",
                         "changeEndsOkClick",
                         "officiatingCloseClick"};
const QStringList entries{"7", "8", "9", "P2"};

int sequenceCount()
{
    bool set = false;
    const int count = qEnvironmentVariableIntValue("RALLYMARK_FOLD_SEQUENCES", &set);
    return set && count > 0 ? count : 6;
}

constexpr int stepsPerSequence = 160;

// The app stopped and started again on its store file, and the match resumed from the name page,
// frame by frame until the scoring screen is back; false when it did not come back.
bool restartAndResume(std::unique_ptr<SceneDriver> &driver, const SceneDriver::Options &onDisk)
{
    driver.reset();
    driver = std::make_unique<SceneDriver>(onDisk);
    run(*driver, "start");
    run(*driver, "wait 6.2");
    if (!driver->execute("tap resumeMatchClick")["ok"].toBool())
        return false;
    for (int frame = 0; frame < 60 && driver->stage().sceneName() != SceneName::GamePlay; ++frame)
        run(*driver, "frames 1");
    return driver->stage().sceneName() == SceneName::GamePlay;
}

} // namespace

// Set RALLYMARK_FOLD_SEED to play one sequence again.
TEST(MatchFold, TheFoldOfTheJournalGivesTheKeysTheScreenWroteAtEveryStepAndAcrossRestarts)
{
    bool seedGiven = false;
    const auto givenSeed =
        static_cast<std::uint32_t>(qEnvironmentVariableIntValue("RALLYMARK_FOLD_SEED", &seedGiven));
    // The suite plays the same sequences every run, so that a run fails only for a change; a
    // longer run asked for (RALLYMARK_FOLD_SEQUENCES) explores from a random seed.
    const bool exploring = qEnvironmentVariableIsSet("RALLYMARK_FOLD_SEQUENCES");
    const std::uint32_t first = seedGiven   ? givenSeed
                                : exploring ? QRandomGenerator::global()->generate()
                                            : 20261226u;
    for (int sequence = 0; sequence < (seedGiven ? 1 : sequenceCount()); ++sequence) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(sequence);
        SCOPED_TRACE("seed " + std::to_string(seed) + " (RALLYMARK_FOLD_SEED plays it again)");
        std::mt19937 random(seed);
        const QTemporaryDir folder;
        const SceneDriver::Options onDisk{testScenes(), SceneName::Splash,
                                          folder.filePath("store.sqlite")};
        auto owned = std::make_unique<SceneDriver>(onDisk);
        const MatchFormat &format = everyFormat[seed % std::size(everyFormat)];
        openMatch(*owned, format);
        for (int step = 0; step < stepsPerSequence; ++step) {
            SceneDriver &driver = *owned;
            const bool point = std::bernoulli_distribution(0.6)(random);
            const QStringList &buttons = point ? points : others;
            const QString button =
                buttons[std::uniform_int_distribution<qsizetype>(0, buttons.size() - 1)(random)];
            if (std::bernoulli_distribution(0.2)(random))
                driver.execute("type playerEntry " +
                               entries[std::uniform_int_distribution<qsizetype>(0, entries.size() -
                                                                                       1)(random)]);
            driver.execute("tap " + button);
            driver.execute(std::bernoulli_distribution(0.1)(random) ? "wait 31" : "wait 0.4");

            // A finished match leaves the journal's hand.
            if (driver.journal().activeMatch() == 0)
                break;
            // Now and then a stop and a resume, which give back the same match.
            if (std::bernoulli_distribution(0.03)(random)) {
                const MatchState before = foldMatch(owned->journal().events());
                ASSERT_TRUE(restartAndResume(owned, onDisk)) << "at step " << step;
                EXPECT_EQ(foldMatch(owned->journal().events()), before) << "at step " << step;
            }
            const std::vector<JournalEntry> &events = owned->journal().events();
            const MatchState folded = foldMatch(events);
            const QStringList differ = differences(owned->settings(), matchKeysOf(folded));
            ASSERT_TRUE(differ.isEmpty()) << "after " << button.toStdString() << " (step " << step
                                          << "): " << differ.join("; ").toStdString();
            // The set's result shows while, and only while, its scores have won it; once the set
            // is recorded, it names the match won when the sets needed are.
            const bool resultShown =
                run(*owned, "dump gamePlayManager.resultDisplay")["visible"].toBool();
            ASSERT_EQ(resultShown, folded.setWinner().has_value())
                << "after " << button.toStdString() << " (step " << step << ")";
            if (resultShown && !folded.results.empty() && folded.results.back().set == folded.set) {
                ASSERT_EQ(run(*owned, "dump gamePlayManager.resultDisplay/0/0")["text"]
                              .toString()
                              .endsWith("the match."),
                          folded.matchWinner().has_value())
                    << "after " << button.toStdString() << " (step " << step << ")";
            }

            // A fold from any earlier state, as a snapshot would hold it, goes on to the same.
            const std::size_t from =
                std::uniform_int_distribution<std::size_t>(0, events.size())(random);
            MatchState resumed = foldMatch({events.begin(), events.begin() + from});
            for (std::size_t at = from; at < events.size(); ++at)
                resumed = fold(std::move(resumed), events[at]);
            ASSERT_EQ(resumed, folded) << "from event " << from;
        }
    }
}
