#include "teams/RosterRules.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

Player player(int number, bool captain = false, bool libero = false)
{
    return {number, QStringLiteral("P%1").arg(number), captain, libero};
}

std::vector<Player> numbered(int count)
{
    std::vector<Player> players;
    for (int number = 1; number <= count; ++number)
        players.push_back(player(number));
    return players;
}

struct RosterCase
{
    const char *name;
    std::vector<Player> players;
    // Empty: the roster keeps every rule.
    const char *refusal;
};

void PrintTo(const RosterCase &roster, std::ostream *out)
{
    *out << roster.name;
}

class RosterRule : public ::testing::TestWithParam<RosterCase>
{
};

TEST_P(RosterRule, RefusesInOneLineNamingTheRuleOrTakesTheRoster)
{
    const RosterCase &roster = GetParam();
    EXPECT_EQ(RosterRules::playersRefusal(roster.players).toStdString(), roster.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Players, RosterRule,
    ::testing::Values(
        RosterCase{"no player yet", {}, ""},
        RosterCase{"numbers 1 and 99", {player(1), player(99)}, ""},
        RosterCase{"number 0", {player(0)}, "A shirt number is from 1 to 99"},
        RosterCase{"number 100", {player(3), player(100)}, "A shirt number is from 1 to 99"},
        RosterCase{"negative number", {player(-7)}, "A shirt number is from 1 to 99"},
        RosterCase{"a number twice",
                   {player(7), player(12), player(7)},
                   "Number 7 is already in the team"},
        RosterCase{"one captain", {player(7, true), player(12)}, ""},
        RosterCase{
            "a second captain", {player(7, true), player(12, true)}, "A team has one captain"},
        RosterCase{"two liberos", {player(1, false, true), player(2, false, true), player(3)}, ""},
        RosterCase{"a third libero",
                   {player(1, false, true), player(2, false, true), player(3, false, true)},
                   "A team has at most two liberos"},
        RosterCase{"a captain who is libero", {player(5, true, true)}, ""},
        RosterCase{"fourteen as the international rules allow", numbered(14), ""},
        RosterCase{"twenty for a club", numbered(20), ""},
        RosterCase{"twenty one", numbered(21), "A team has at most 20 players"}),
    [](const auto &info) { return caseName(info.param.name); });

struct StaffCase
{
    const char *name;
    std::vector<StaffMember> staff;
    const char *refusal;
};

void PrintTo(const StaffCase &staff, std::ostream *out)
{
    *out << staff.name;
}

class StaffRule : public ::testing::TestWithParam<StaffCase>
{
};

TEST_P(StaffRule, RefusesInOneLineNamingTheRuleOrTakesTheStaff)
{
    EXPECT_EQ(RosterRules::staffRefusal(GetParam().staff).toStdString(), GetParam().refusal);
}

const StaffMember coach{StaffRole::headCoach, QStringLiteral("MARIA")};
const StaffMember assistant{StaffRole::assistantCoach, QStringLiteral("JO")};
const StaffMember doctor{StaffRole::doctor, QStringLiteral("DR LI")};
const StaffMember therapist{StaffRole::therapist, QStringLiteral("SAM")};

INSTANTIATE_TEST_SUITE_P(
    Staff, StaffRule,
    ::testing::Values(StaffCase{"one of each and two assistants",
                                {coach, assistant, assistant, doctor, therapist},
                                ""},
                      StaffCase{"two head coaches", {coach, coach}, "A team has one head coach"},
                      StaffCase{"three assistants",
                                {assistant, assistant, assistant},
                                "A team has at most two assistant coaches"},
                      StaffCase{"two doctors", {doctor, doctor}, "A team has one doctor"},
                      StaffCase{"a member without a name",
                                {{StaffRole::therapist, QStringLiteral("  ")}},
                                "A therapist needs a name"}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(TeamRule, ATeamNeedsANameBeforeItsRosterIsLookedAt)
{
    SavedTeam team;
    team.players = {player(7), player(7)};
    EXPECT_EQ(RosterRules::teamRefusal(team), QStringLiteral("A team needs a name"));
    team.name = QStringLiteral("LIONS");
    EXPECT_EQ(RosterRules::teamRefusal(team), QStringLiteral("Number 7 is already in the team"));
}

} // namespace
