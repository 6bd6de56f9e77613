#include "match/Rally.h"
#include "match/Sanctions.h"
#include "tests/officiating/JournalOf.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    SanctionKind kind;
    Team sanctioned;
    int points; // the set's target
    int scoreA, scoreB, serve;
    int afterA, afterB, serveAfter;
    std::optional<Team> setWinner;
};

const Case cases[] = {
    {"a warning changes nothing", SanctionKind::Warning, Team::A, 25, 10, 10, 1, 10, 10, 1,
     std::nullopt},
    {"a penalty gives the point and serve", SanctionKind::Penalty, Team::A, 25, 10, 10, 1, 10, 11,
     2, std::nullopt},
    {"a penalty to the receiving team", SanctionKind::Penalty, Team::B, 25, 10, 10, 1, 11, 10, 1,
     std::nullopt},
    {"a red card at 24-23 wins the set", SanctionKind::Penalty, Team::B, 25, 24, 23, 2, 25, 23, 1,
     Team::A},
    {"a delay penalty in the deciding set", SanctionKind::DelayPenalty, Team::A, 15, 13, 14, 1, 13,
     15, 2, Team::B},
    {"an expulsion costs no point", SanctionKind::Expulsion, Team::A, 25, 3, 4, 2, 3, 4, 2,
     std::nullopt},
    {"a disqualification costs no point", SanctionKind::Disqualification, Team::B, 25, 3, 4, 2, 3,
     4, 2, std::nullopt},
};

class Sanction : public ::testing::TestWithParam<Case>
{
};

TEST_P(Sanction, ActsOnScoreAndServeAsARally)
{
    const Case &test = GetParam();
    RallyState rally;
    rally.scores = {test.scoreA, test.scoreB};
    rally.serve = test.serve;
    std::optional<Team> setWinner;
    if (const std::optional<Team> winner = pointWinnerOf(test.kind, test.sanctioned)) {
        rally = scored(rally, *winner);
        setWinner =
            checkSetEnd(rally.scores[0], rally.scores[1], setTargetOf(Rules{}, 1, test.points))
                .winner;
    }
    EXPECT_EQ(rally.scores[0], test.afterA);
    EXPECT_EQ(rally.scores[1], test.afterB);
    EXPECT_EQ(rally.serve, test.serveAfter);
    EXPECT_EQ(setWinner, test.setWinner);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Sanction, ::testing::ValuesIn(cases),
                         [](const auto &info) { return caseName(info.param.name); });

TEST(Sanctions, ADelayIsAWarningFirstAndAPenaltyAfterForTheWholeMatch)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    EXPECT_EQ(delaySanction(officiatingOf(journal.events).team(Team::A)),
              SanctionKind::DelayWarning);
    journal.add(MatchEvent::sanction,
                {{EventFact::team, 1}, {EventFact::sanction, "delayWarning"}});
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    EXPECT_EQ(delaySanction(officiatingOf(journal.events).team(Team::A)),
              SanctionKind::DelayPenalty);
    EXPECT_EQ(delaySanction(officiatingOf(journal.events).team(Team::B)),
              SanctionKind::DelayWarning);
}

TEST(Sanctions, AreRefusedWhereTheyCannotApply)
{
    const struct
    {
        SanctionKind kind;
        TeamMember member;
        QString player;
        QString refusal;
    } cases[] = {
        {SanctionKind::Warning, TeamMember::Player, "7", ""},
        {SanctionKind::Penalty, TeamMember::Coach, "", ""},
        {SanctionKind::Warning, TeamMember::Team, "", ""},
        {SanctionKind::Expulsion, TeamMember::Player, "", "Pick or type the player sanctioned."},
        {SanctionKind::Disqualification, TeamMember::Team, "",
         "Only a player or a coach can be sent off."},
        {SanctionKind::DelayPenalty, TeamMember::Team, "", ""},
    };
    for (const auto &test : cases)
        EXPECT_EQ(sanctionRefusal(test.kind, test.member, test.player), test.refusal)
            << sanctionKindName(test.kind).toStdString();
}

TEST(Sanctions, AnExpelledPlayerSitsOutTheSetAndADisqualifiedOneTheMatch)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    journal.add(
        MatchEvent::sanction,
        {{EventFact::team, 1}, {EventFact::sanction, "expulsion"}, {EventFact::player, "4"}});
    journal.add(MatchEvent::sanction, {{EventFact::team, 1},
                                       {EventFact::sanction, "disqualification"},
                                       {EventFact::player, "5"}});
    EXPECT_TRUE(officiatingOf(journal.events).team(Team::A).isBarred("4"));
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    const TeamOfficiating next = officiatingOf(journal.events).team(Team::A);
    EXPECT_FALSE(next.isBarred("4"));
    EXPECT_TRUE(next.isBarred("5"));
}

} // namespace
