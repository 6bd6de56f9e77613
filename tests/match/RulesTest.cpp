#include "match/ChangeOfEnds.h"
#include "match/ImproperRequests.h"
#include "match/SetRules.h"
#include "match/TechnicalTimeouts.h"

#include <gtest/gtest.h>

namespace {

Rules customWith(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    Rules rules = presetRules(RulesPreset::Custom);
    for (const auto &[field, value] : fields) {
        const RulesEdit edit = withField(rules, QLatin1String(field), QLatin1String(value));
        EXPECT_TRUE(edit.rules) << field << " " << value << ": " << edit.refusal.toStdString();
        if (edit.rules)
            rules = *edit.rules;
    }
    return rules;
}

const Rules indoor = presetRules(RulesPreset::Indoor);
const Rules beach = presetRules(RulesPreset::Beach);
const Rules pool = presetRules(RulesPreset::PoolPlay);
const Rules toFive = customWith({{"points", "5"}});
const Rules cappedAtSix = customWith({{"points", "5"}, {"cap", "6"}});
const Rules sevenSets = customWith({{"sets", "7"}});
const Rules oneSetToEleven = customWith({{"sets", "1"}, {"points", "11"}});

struct SetEndCase
{
    const char *name;
    const Rules &rules;
    int set;
    int points; // the target in play
    int scoreA;
    int scoreB;
    std::optional<Team> winner;
};

const SetEndCase setEnds[] = {
    {"indoor 25:23", indoor, 1, 25, 25, 23, Team::A},
    {"indoor 25:24 goes on", indoor, 1, 25, 25, 24, std::nullopt},
    {"indoor 30:28 past the target", indoor, 2, 25, 28, 30, Team::B},
    {"indoor deciding 15:13", indoor, 5, 15, 15, 13, Team::A},
    {"indoor deciding 15:14 goes on", indoor, 5, 15, 15, 14, std::nullopt},
    {"indoor to a target no rule has", indoor, 1, 21, 21, 10, std::nullopt},
    {"beach 21:19", beach, 1, 21, 21, 19, Team::A},
    {"beach 21:20 goes on", beach, 2, 21, 20, 21, std::nullopt},
    {"beach no cap 35:33", beach, 1, 21, 33, 35, Team::B},
    {"beach deciding 15:13", beach, 3, 15, 13, 15, Team::B},
    {"pool cap 27:26", pool, 1, 25, 27, 26, Team::A},
    {"pool 26:25 goes on", pool, 2, 25, 26, 25, std::nullopt},
    {"pool 25:23", pool, 1, 25, 25, 23, Team::A},
    {"pool deciding cap 17:16", pool, 3, 15, 16, 17, Team::B},
    {"pool deciding 16:15 goes on", pool, 3, 15, 16, 15, std::nullopt},
    {"pool deciding to 25 keeps the set cap", pool, 3, 25, 27, 26, Team::A},
    {"custom to 5 at 5:3", toFive, 1, 5, 5, 3, Team::A},
    {"custom to 5 at 5:4 goes on", toFive, 1, 5, 5, 4, std::nullopt},
    {"custom cap 6 at 6:5", cappedAtSix, 1, 5, 6, 5, Team::A},
    {"custom cap 6 at 5:4 goes on", cappedAtSix, 1, 5, 5, 4, std::nullopt},
    {"custom one set to 11", oneSetToEleven, 1, 11, 11, 9, Team::A},
    {"custom one set 11:10 goes on", oneSetToEleven, 1, 11, 11, 10, std::nullopt},
};

class SetEnd : public ::testing::TestWithParam<SetEndCase>
{
};

TEST_P(SetEnd, ComesAtTheTargetWithTheLeadOrAtTheCap)
{
    const SetEndCase &test = GetParam();
    EXPECT_EQ(checkSetEnd(test.scoreA, test.scoreB, setTargetOf(test.rules, test.set, test.points))
                  .winner,
              test.winner);
}

INSTANTIATE_TEST_SUITE_P(Rules, SetEnd, ::testing::ValuesIn(setEnds), [](const auto &info) {
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(MatchRules, SetsToWinAndTheDecidingSetFollowTheCount)
{
    const struct
    {
        const Rules &rules;
        int toWin;
        int deciding; // 0 for none
    } cases[] = {
        {indoor, 3, 5}, {beach, 2, 3}, {pool, 2, 3}, {sevenSets, 4, 7}, {oneSetToEleven, 1, 0}};
    for (const auto &test : cases) {
        EXPECT_EQ(test.rules.setsToWin(), test.toWin) << test.rules.sets;
        for (int set = 1; set <= test.rules.sets; ++set)
            EXPECT_EQ(test.rules.isDecidingSet(set), set == test.deciding) << set;
    }
}

TEST(MatchRules, TechnicalTimeoutsComeAtTheRulesMarksAndCount)
{
    const Rules markAtFive = customWith({{"technicalTimeouts", "5"}, {"sets", "3"}});
    const struct
    {
        const char *name;
        const Rules &rules;
        int taken, set, scoreA, scoreB;
        bool due;
    } cases[] = {
        {"indoor leader at 8", indoor, 0, 1, 8, 3, true},
        {"indoor 7:7", indoor, 0, 1, 7, 7, false},
        {"indoor second at 16", indoor, 1, 2, 10, 16, true},
        {"indoor none in the deciding set", indoor, 0, 5, 8, 0, false},
        {"beach 11:10 is 21 together", beach, 0, 1, 11, 10, true},
        {"beach 20 together", beach, 0, 2, 10, 10, false},
        {"beach once a set", beach, 1, 1, 15, 10, false},
        {"beach none in the deciding set", beach, 0, 3, 11, 10, false},
        {"custom mark at 5", markAtFive, 0, 1, 2, 5, true},
        {"custom mark at 5 at 4", markAtFive, 0, 1, 4, 4, false},
        {"a one-set match has none", oneSetToEleven, 0, 1, 8, 8, false},
    };
    for (const auto &test : cases)
        EXPECT_EQ(technicalTimeoutDue(test.rules, test.taken, test.set, test.scoreA, test.scoreB),
                  test.due)
            << test.name;
}

OfficiatingRecord changedAt(int together, bool laterSet)
{
    OfficiatingRecord record;
    record.laterSet = laterSet;
    record.endsChangedForSet = true;
    record.endsChangedAtPoints = together;
    return record;
}

TEST(MatchRules, ATeamHasTheRulesTimeoutsAndAMatchOfNoneSaysSo)
{
    const Rules none = customWith({{"timeouts", "0"}});
    const Rules three = customWith({{"timeouts", "3"}});
    const struct
    {
        const Rules &rules;
        int taken;
        QString refusal;
    } cases[] = {
        {indoor, 1, ""},
        {indoor, 2, "Rule 15.11.1.4: the team has taken its 2 timeouts in this set."},
        {beach, 0, ""},
        {beach, 1, "Rule 15.11.1.4: the team has taken its timeout in this set."},
        {none, 0, "Rule 15.11.1.4: this match has no timeouts."},
        {three, 2, ""},
        {three, 3, "Rule 15.11.1.4: the team has taken its 3 timeouts in this set."},
    };
    for (const auto &test : cases)
        EXPECT_EQ(timeoutRequestRefusal(test.taken, test.rules), test.refusal)
            << test.rules.timeouts << " " << test.taken;
}

TEST(MatchRules, TheEndsChangeAtTheRulesPoints)
{
    const struct
    {
        const char *name;
        const Rules &rules;
        int changedAt, set, scoreA, scoreB;
        std::optional<EndsChange> due;
    } cases[] = {
        {"beach at 7", beach, 0, 1, 4, 3, EndsChange::AtPoints},
        {"beach at 6", beach, 0, 1, 3, 3, std::nullopt},
        {"beach at 7 once", beach, 7, 1, 4, 3, std::nullopt},
        {"beach at 8 after 7", beach, 7, 1, 4, 4, std::nullopt},
        {"beach at 14", beach, 7, 2, 7, 7, EndsChange::AtPoints},
        {"beach at 21", beach, 14, 1, 11, 10, EndsChange::AtPoints},
        {"beach deciding at 5", beach, 0, 3, 3, 2, EndsChange::AtPoints},
        {"beach deciding at 7", beach, 5, 3, 4, 3, std::nullopt},
        {"beach deciding at 10", beach, 5, 3, 4, 6, EndsChange::AtPoints},
        {"indoor none at 7", indoor, 0, 1, 4, 3, std::nullopt},
        {"indoor deciding at 8", indoor, 0, 5, 8, 2, EndsChange::DecidingSetAtEight},
        {"beach none at 8 in the deciding set", beach, 5, 3, 8, 1, std::nullopt},
    };
    for (const auto &test : cases)
        EXPECT_EQ(changeOfEndsDue(test.rules, changedAt(test.changedAt, test.set > 1), test.set,
                                  test.scoreA, test.scoreB),
                  test.due)
            << test.name;
}

TEST(MatchRules, TheEndsChangeAfterASetButBeforeTheDecidingOne)
{
    OfficiatingRecord afterASet;
    afterASet.laterSet = true;
    EXPECT_EQ(changeOfEndsDue(beach, afterASet, 2, 0, 0), EndsChange::AfterSet);
    EXPECT_EQ(changeOfEndsDue(sevenSets, afterASet, 6, 0, 0), EndsChange::AfterSet);
    EXPECT_EQ(changeOfEndsDue(sevenSets, afterASet, 7, 0, 0), std::nullopt);
    EXPECT_EQ(changeOfEndsDue(customWith({{"endsAfterSet", "false"}}), afterASet, 2, 0, 0),
              std::nullopt);
}

TEST(MatchRules, PresetsHoldTheirNumbers)
{
    Rules threeSets = indoor;
    threeSets.sets = 3;
    EXPECT_EQ(indoorRules(3, 25), threeSets);
    EXPECT_EQ(indoor.timeouts, 2);
    EXPECT_EQ(indoor.substitutions, 6);
    EXPECT_EQ(indoor.players, 6);
    EXPECT_EQ(indoorRules(1, 15).points, 15);
    EXPECT_EQ(beach.players, 2);
    EXPECT_FALSE(beach.rotates);
    EXPECT_EQ(beach.substitutions, 0);
    EXPECT_EQ(beach.liberos, 0);
    EXPECT_EQ(beach.timeouts, 1);
    EXPECT_EQ(beach.timeoutSeconds, 30);
    EXPECT_EQ(pool.cap, 27);
    EXPECT_EQ(pool.decidingCap, 17);
    for (const RulesPreset preset :
         {RulesPreset::Indoor, RulesPreset::Beach, RulesPreset::PoolPlay, RulesPreset::Custom}) {
        EXPECT_EQ(rulesBoundBroken(presetRules(preset)), QString())
            << presetName(preset).toStdString();
        EXPECT_EQ(presetNamed(presetName(preset)), preset);
        EXPECT_EQ(rulesFromFacts(rulesFacts(presetRules(preset))), presetRules(preset));
    }
}

TEST(MatchRules, ACustomFieldOutOfBoundsIsRefusedWithTheBound)
{
    const Rules custom = presetRules(RulesPreset::Custom);
    const struct
    {
        const char *field;
        const char *value;
        const char *refusal;
    } cases[] = {
        {"points", "4", "points: 5 to 99"},
        {"points", "100", "points: 5 to 99"},
        {"sets", "8", "sets: 1 to 7"},
        {"sets", "4", "sets: an odd count of 1 to 7"},
        {"timeouts", "4", "timeouts: 0 to 3"},
        {"cap", "25", "cap: none (0) or more than 25"},
        {"players", "3", "players: 2, 4 or 6"},
        {"technicalTimeouts", "16,8", "technicalTimeouts: up to 3 rising marks of 1 to 99"},
        {"points", "many", "points: not a value: many"},
        {"colour", "1", "no field colour"},
    };
    for (const auto &test : cases) {
        const RulesEdit edit =
            withField(custom, QLatin1String(test.field), QLatin1String(test.value));
        EXPECT_FALSE(edit.rules) << test.field;
        EXPECT_EQ(edit.refusal, QLatin1String(test.refusal)) << test.field;
    }
    const RulesEdit noTimeouts = withField(custom, "timeouts", "0");
    ASSERT_TRUE(noTimeouts.rules);
    EXPECT_EQ(noTimeouts.rules->timeouts, 0);
}

TEST(MatchRules, FactsThatBreakABoundOrDoNotReadGiveNoRules)
{
    QVariantMap facts = rulesFacts(beach);
    facts.insert("points", 500);
    EXPECT_EQ(rulesFromFacts(facts), std::nullopt);
    facts = rulesFacts(beach);
    facts.insert("preset", "squash");
    EXPECT_EQ(rulesFromFacts(facts), std::nullopt);
    facts = rulesFacts(beach);
    facts.insert("sets", "three");
    EXPECT_EQ(rulesFromFacts(facts), std::nullopt);
}

} // namespace
