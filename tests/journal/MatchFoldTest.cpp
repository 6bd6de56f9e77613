#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "match/MatchProjection.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/SceneNames.h"

#include <QRandomGenerator>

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

} // namespace

TEST(MatchFold, TheFoldOfTheJournalGivesTheKeysTheScreenWroteAtEveryStep)
{
    const std::uint32_t first = QRandomGenerator::global()->generate();
    for (int sequence = 0; sequence < sequenceCount(); ++sequence) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(sequence);
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
        const MatchFormat &format = everyFormat[seed % std::size(everyFormat)];
        openMatch(driver, format);
        for (int step = 0; step < stepsPerSequence; ++step) {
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
            const std::vector<JournalEntry> &events = driver.journal().events();
            const MatchState folded = foldMatch(events);
            const QStringList differ = differences(driver.settings(), matchKeysOf(folded));
            ASSERT_TRUE(differ.isEmpty()) << "after " << button.toStdString() << " (step " << step
                                          << "): " << differ.join("; ").toStdString();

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
