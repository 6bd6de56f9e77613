#include "match/Rules.h"
#include "match/Substitutions.h"
#include "tests/officiating/JournalOf.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Step
{
    QString out;
    QString in;
    SubstitutionKind kind = SubstitutionKind::Regular;
};

struct Sequence
{
    const char *name;
    std::vector<Step> steps;        // every step but the last is legal
    QString refusal;                // of the last step; empty when it is legal
    QString count;                  // the team's count after the steps
    QStringList sanctionedOut = {}; // players expelled before the steps
};

const std::vector<Step> sixSubstitutions{{"1", "7"},  {"2", "8"},  {"3", "9"},
                                         {"4", "10"}, {"5", "11"}, {"6", "12"}};

std::vector<Step> afterSix(Step step)
{
    std::vector<Step> steps = sixSubstitutions;
    steps.push_back(step);
    return steps;
}

const Sequence sequences[] = {
    {"a first substitution", {{"1", "7"}}, "", "Subs 1/6"},
    {"the starter back for their substitute", {{"1", "7"}, {"7", "1"}}, "", "Subs 2/6"},
    {"the sixth substitution", sixSubstitutions, "", "Subs 6/6"},
    {"the seventh substitution", afterSix({"7", "1"}),
     "The team has made its 6 substitutions in this set.", "Subs 6/6"},
    {"an exceptional substitution after the sixth",
     afterSix({"7", "13", SubstitutionKind::Exceptional}), "", "Subs 6/6"},
    {"a starter back into the wrong position",
     {{"1", "7"}, {"2", "8"}, {"8", "1"}},
     "Number 1 may come back only in place of number 7.",
     "Subs 2/6"},
    {"a substitute replaced by another player",
     {{"1", "7"}, {"7", "8"}},
     "Number 7 may be replaced only by number 1.",
     "Subs 1/6"},
    {"a starter leaving after coming back",
     {{"1", "7"}, {"7", "1"}, {"1", "8"}},
     "Number 1 has already come back in this set.",
     "Subs 2/6"},
    {"a substitute entering a second time",
     {{"1", "7"}, {"7", "1"}, {"2", "7"}},
     "Number 7 has already played in this set.",
     "Subs 2/6"},
    {"a player back after an exceptional substitution",
     {{"1", "7"}, {"7", "1"}, {"1", "8", SubstitutionKind::Exceptional}, {"8", "1"}},
     "Number 1 may not play again in this match.",
     "Subs 2/6"},
    {"an expelled player entering",
     {{"1", "7"}},
     "Number 7 may not play again in this set.",
     "Subs 0/6",
     {"7"}},
    {"an expelled player leaving", {{"1", "7"}}, "", "Subs 1/6", {"1"}},
    {"a player leaving who is not on court", {{"9", "7"}}, "Number 9 is not on court.", "Subs 0/6"},
    {"a player entering who is on court",
     {{"1", "2"}},
     "Number 2 is already on court.",
     "Subs 0/6"},
    {"a libero by substitution",
     {{"1", "15"}},
     "Number 15 is a libero: use the libero exchange.",
     "Subs 0/6"},
    {"no player entering", {{"1", ""}}, "Type the player entering.", "Subs 0/6"},
    {"a name rather than a number",
     {{"1", "Anna"}, {"Anna", "Bea"}},
     QStringLiteral("\u2068Anna\u2069 may be replaced only by number 1."),
     "Subs 1/6"},
};

class SubstitutionSequence : public ::testing::TestWithParam<Sequence>
{
};

TEST_P(SubstitutionSequence, IsJudgedByTheRulesWithItsReason)
{
    const Sequence &sequence = GetParam();
    JournalOf journal;
    journal.add(MatchEvent::setup)
        .add(MatchEvent::liberoNamed, {{EventFact::team, 1}, {EventFact::libero, "15"}});
    for (const QString &player : sequence.sanctionedOut)
        journal.add(MatchEvent::sanction, {{EventFact::team, 1},
                                           {EventFact::sanction, "expulsion"},
                                           {EventFact::member, "player"},
                                           {EventFact::player, player}});
    Lineup lineup{"1", "2", "3", "4", "5", "6", "1"};
    for (std::size_t index = 0; index < sequence.steps.size(); ++index) {
        const Step &step = sequence.steps[index];
        const TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
        const QString refusal = substitutionRefusal(record, lineup, step.out, step.in, step.kind);
        const bool last = index + 1 == sequence.steps.size();
        ASSERT_EQ(refusal, last ? sequence.refusal : QString()) << "step " << index + 1;
        if (!refusal.isEmpty())
            break;
        lineup = substituted(lineup, step.out, step.in);
        journal.add(MatchEvent::substitution,
                    {{EventFact::team, 1},
                     {EventFact::playerOut, step.out},
                     {EventFact::playerIn, step.in},
                     {EventFact::exceptional, step.kind == SubstitutionKind::Exceptional}});
    }
    EXPECT_EQ(substitutionCount(officiatingOf(journal.events).team(Team::A)), sequence.count);
    EXPECT_EQ(lineup[6], lineup[0]);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SubstitutionSequence, ::testing::ValuesIn(sequences),
                         [](const auto &info) { return caseName(info.param.name); });

TEST(Substitutions, WhereTheRulesAllowNoneNeitherKindIsTaken)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    const TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
    const Lineup lineup{"1", "2", "", "", "", "", "1"};
    for (const SubstitutionKind kind : {SubstitutionKind::Regular, SubstitutionKind::Exceptional})
        EXPECT_EQ(
            substitutionRefusal(record, lineup, "1", "3", kind, presetRules(RulesPreset::Beach)),
            "This match has no substitutions.");
}

TEST(Substitutions, StartAfreshInEachSetButAnExceptionalOneBarsThePlayerForTheMatch)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    for (const Step &step : sixSubstitutions)
        journal.add(MatchEvent::substitution, {{EventFact::team, 2},
                                               {EventFact::playerOut, step.out},
                                               {EventFact::playerIn, step.in}});
    journal.add(MatchEvent::substitution, {{EventFact::team, 2},
                                           {EventFact::playerOut, "7"},
                                           {EventFact::playerIn, "13"},
                                           {EventFact::exceptional, true}});
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    const TeamOfficiating record = officiatingOf(journal.events).team(Team::B);
    EXPECT_EQ(substitutionCount(record), "Subs 0/6");
    EXPECT_TRUE(record.pairs.empty());
    EXPECT_EQ(record.outForMatch, QStringList{"7"});
    EXPECT_EQ(substitutionCount(officiatingOf(journal.events).team(Team::A)), "Subs 0/6");
}

} // namespace
