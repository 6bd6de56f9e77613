#include "match/Liberos.h"
#include "tests/officiating/JournalOf.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A scorer's step: an exchange asked for by picking a player (and typing a libero), a rally won on
// the team's own serve, or a rally won back from the other team's serve, which rotates the team.
struct Step
{
    enum What { Exchange, Rally, SideOut } what;
    QString picked = {};
    QString typed = {};
};

struct Case
{
    const char *name;
    QStringList liberos;
    std::vector<Step> steps; // every exchange but the last asked for is made
    QString refusal;         // of the last exchange asked for
    QStringList court;       // slots 1 to 6 at the end
    QString forcedExit;      // the notice of the exit the rotation forces at the end
};

const QStringList one{"9"};
const QStringList two{"9", "10"};

const Case cases[] = {
    {"a libero in for the server",
     one,
     {{Step::Exchange, "1"}},
     "",
     {"9", "2", "3", "4", "5", "6"},
     ""},
    {"a libero in for a front-row player",
     one,
     {{Step::Exchange, "3"}},
     "Number 3 is in the front row: a libero replaces only a back-row player.",
     {"1", "2", "3", "4", "5", "6"},
     ""},
    {"the libero out with no rally between",
     one,
     {{Step::Exchange, "5"}, {Step::Exchange, "9"}},
     "A rally must be completed between two libero exchanges.",
     {"1", "2", "3", "4", "9", "6"},
     ""},
    {"the libero out after a rally",
     one,
     {{Step::Exchange, "5"}, {Step::Rally}, {Step::Exchange, "9"}},
     "",
     {"1", "2", "3", "4", "5", "6"},
     ""},
    {"the libero across the back row",
     one,
     {{Step::Exchange, "1"}, {Step::SideOut}, {Step::SideOut}},
     "",
     {"3", "4", "5", "6", "9", "2"},
     ""},
    {"the libero rotating into the front row",
     one,
     {{Step::Exchange, "6"}, {Step::SideOut}, {Step::SideOut}},
     "",
     {"3", "4", "5", "9", "1", "2"},
     "Number 9 (libero) must leave: number 6 comes back."},
    {"a second libero while one plays",
     two,
     {{Step::Exchange, "1"}, {Step::Rally}, {Step::Exchange, "5", "10"}},
     "Number 9 is on court: one libero plays at a time.",
     {"9", "2", "3", "4", "5", "6"},
     ""},
    {"the second libero typed",
     two,
     {{Step::Exchange, "6", "10"}},
     "",
     {"1", "2", "3", "4", "5", "10"},
     ""},
    {"a libero not named",
     one,
     {{Step::Exchange, "6", "14"}},
     "Number 14 is not a libero of this team.",
     {"1", "2", "3", "4", "5", "6"},
     ""},
    {"no libero named",
     {},
     {{Step::Exchange, "1"}},
     "No libero was named for this team.",
     {"1", "2", "3", "4", "5", "6"},
     ""},
};

class LiberoExchanges : public ::testing::TestWithParam<Case>
{
};

TEST_P(LiberoExchanges, FollowTheRotation)
{
    const Case &test = GetParam();
    JournalOf journal;
    journal.add(MatchEvent::setup);
    for (const QString &libero : test.liberos)
        journal.add(MatchEvent::liberoNamed, {{EventFact::team, 2}, {EventFact::libero, libero}});
    Lineup lineup{"1", "2", "3", "4", "5", "6", "1"};
    QString refusal;
    for (const Step &step : test.steps) {
        if (step.what != Step::Exchange) {
            if (step.what == Step::SideOut)
                lineup = rotatedForward(lineup);
            journal.point(2);
            continue;
        }
        const LiberoVerdict verdict = liberoExchangeFor(officiatingOf(journal.events).team(Team::B),
                                                        lineup, step.picked, step.typed);
        refusal = verdict.refusal;
        if (!verdict.exchange)
            continue;
        lineup = exchanged(lineup, *verdict.exchange);
        journal.add(MatchEvent::liberoExchange,
                    {{EventFact::team, 2},
                     {EventFact::libero, verdict.exchange->libero},
                     {EventFact::player, verdict.exchange->player},
                     {EventFact::entering, verdict.exchange->entering}});
    }
    EXPECT_EQ(refusal, test.refusal);
    EXPECT_EQ(QStringList(lineup.begin(), lineup.begin() + 6), test.court);
    EXPECT_EQ(lineup[6], lineup[0]);
    const std::optional<LiberoExchange> exit =
        forcedLiberoExit(officiatingOf(journal.events).team(Team::B), lineup);
    EXPECT_EQ(exit ? forcedExitNotice(*exit) : QString(), test.forcedExit);
    if (exit) {
        EXPECT_EQ(exchanged(lineup, *exit)[static_cast<std::size_t>(exit->slot - 1)], "6");
    }
}

TEST(Liberos, AreNamedOffCourtBeforePlayingTwoATeamAtMost)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    journal.add(MatchEvent::substitution,
                {{EventFact::team, 1}, {EventFact::playerOut, "1"}, {EventFact::playerIn, "7"}});
    const Lineup lineup{"7", "2", "3", "4", "5", "6", "7"};
    const struct
    {
        QString entry;
        QString refusal;
    } steps[] = {
        {"", "Type the libero's entry."},
        {"2", "Number 2 has played: a libero is named before playing."},
        {"1", "Number 1 has played: a libero is named before playing."},
        {"9", ""},
        {"9", "Number 9 is already a libero."},
        {"10", ""},
        {"11", "A team names at most 2 liberos."},
    };
    for (const auto &step : steps) {
        const QString refusal =
            liberoNamingRefusal(officiatingOf(journal.events).team(Team::A), lineup, step.entry);
        EXPECT_EQ(refusal, step.refusal) << step.entry.toStdString();
        if (refusal.isEmpty())
            journal.add(MatchEvent::liberoNamed,
                        {{EventFact::team, 1}, {EventFact::libero, step.entry}});
    }
    EXPECT_EQ(officiatingOf(journal.events).team(Team::A).liberos, (QStringList{"9", "10"}));
    EXPECT_TRUE(officiatingOf(journal.events).team(Team::B).liberos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rotations, LiberoExchanges, ::testing::ValuesIn(cases),
                         [](const auto &info) { return caseName(info.param.name); });

} // namespace
