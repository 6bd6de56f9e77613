#include "match/ChangeOfEnds.h"
#include "match/ImproperRequests.h"
#include "match/Liberos.h"
#include "match/Sanctions.h"
#include "match/Substitutions.h"
#include "tests/officiating/JournalOf.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

// The decisions the international rules of the game settle, each case named by its rule: the
// legal request, the one the rule refuses with its reason, and the record a refusal leaves as it
// found it.

namespace {

QVariantMap teamOne(QVariantMap facts = {})
{
    facts.insert(EventFact::team, 1);
    return facts;
}

QVariantMap substitution(const QString &out, const QString &in, bool exceptional = false)
{
    return teamOne({{EventFact::playerOut, out},
                    {EventFact::playerIn, in},
                    {EventFact::exceptional, exceptional}});
}

QVariantMap sanctionOf(const QString &kind, const QString &member, const QString &player = {})
{
    return teamOne(
        {{EventFact::sanction, kind}, {EventFact::member, member}, {EventFact::player, player}});
}

const Lineup court{"1", "2", "3", "4", "5", "6", "1"};

struct ExceptionalCase
{
    const char *name;
    std::function<void(JournalOf &)> before;
    QString out;
    QString in;
    QString refusal;
};

JournalOf &sixSubstitutions(JournalOf &journal)
{
    for (int slot = 1; slot <= 6; ++slot)
        journal.add(MatchEvent::substitution,
                    substitution(QString::number(slot), QString::number(slot + 6)));
    return journal;
}

const ExceptionalCase exceptionalCases[] = {
    {"Rule 15.7 refuses it for a starter a fresh player may replace", [](JournalOf &) {}, "1", "7",
     "Rule 15.7: number 7 may replace number 1 legally, so an exceptional substitution is "
     "not allowed."},
    {"Rule 15.7 refuses it for a substitute whose starter may come back",
     [](JournalOf &journal) { journal.add(MatchEvent::substitution, substitution("1", "7")); }, "7",
     "8",
     "Rule 15.7: number 1 may replace number 7 legally, so an exceptional substitution is not "
     "allowed."},
    {"Rule 15.7 allows it after the sixth substitution", sixSubstitutions, "7", "13", ""},
    {"Rule 15.7 allows it for a starter already back",
     [](JournalOf &journal) {
         journal.add(MatchEvent::substitution, substitution("1", "7"))
             .add(MatchEvent::substitution, substitution("7", "1"));
     },
     "1", "8", ""},
    {"Rule 15.7 allows it for a substitute whose starter is expelled",
     [](JournalOf &journal) {
         journal.add(MatchEvent::substitution, substitution("1", "7"))
             .add(MatchEvent::sanction, sanctionOf("expulsion", "player", "1"));
     },
     "7", "8", ""},
    {"Rule 15.7 allows a player who has played when none may enter legally",
     [](JournalOf &journal) {
         journal.add(MatchEvent::substitution, substitution("2", "8"))
             .add(MatchEvent::substitution, substitution("8", "2"));
     },
     "1", "8", ""},
};

class ExceptionalSubstitution : public ::testing::TestWithParam<ExceptionalCase>
{
};

TEST_P(ExceptionalSubstitution, OnlyWhereNoLegalOneIsPossible)
{
    const ExceptionalCase &test = GetParam();
    JournalOf journal;
    journal.add(MatchEvent::setup);
    test.before(journal);
    Lineup lineup = court;
    for (const JournalEntry &event : journal.events) {
        if (event.kind == MatchEvent::substitution)
            lineup = substituted(lineup, event.body.value(EventFact::playerOut).toString(),
                                 event.body.value(EventFact::playerIn).toString());
    }
    const TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
    EXPECT_EQ(substitutionRefusal(record, lineup, test.out, test.in, SubstitutionKind::Exceptional),
              test.refusal);
}

INSTANTIATE_TEST_SUITE_P(Rules, ExceptionalSubstitution, ::testing::ValuesIn(exceptionalCases),
                         [](const auto &info) { return caseName(info.param.name); });

TEST(ChangeOfEndsByTheRules, Rule18_2_1NoneBeforeTheDecidingSetWhoseSidesANewTossDecides)
{
    const struct
    {
        const char *name;
        int set;
        int sets;
        std::optional<EndsChange> due;
    } cases[] = {
        {"after the first of three", 2, 3, EndsChange::AfterSet},
        {"before the third of three", 3, 3, std::nullopt},
        {"after the third of five", 4, 5, EndsChange::AfterSet},
        {"before the fifth of five", 5, 5, std::nullopt},
    };
    JournalOf journal;
    journal.add(MatchEvent::setup).add(MatchEvent::nextSet).add(MatchEvent::setStart);
    for (const auto &test : cases)
        EXPECT_EQ(changeOfEndsDue(officiatingOf(journal.events), test.set, test.sets, 0, 0),
                  test.due)
            << test.name;
    EXPECT_EQ(changeOfEndsDue(officiatingOf(journal.events), 3, 3, 8, 2),
              EndsChange::DecidingSetAtEight)
        << "Rule 18.2.2 stays";
}

TEST(LiberoByTheRules, Rule19_3_1_3TheLiberoNeverReplacesTheServer)
{
    const struct
    {
        const char *name;
        int serve;
        QString picked;
        QString refusal;
    } cases[] = {
        {"the server while the team serves", 1, "1",
         "Rule 19.3.1.3: number 1 is to serve, and a libero may not serve."},
        {"position 1 while the team receives", 2, "1", ""},
        {"position 5 while the team serves", 1, "5", ""},
    };
    for (const auto &test : cases) {
        JournalOf journal;
        journal.add(MatchEvent::setup, {{EventFact::serve, test.serve}})
            .add(MatchEvent::liberoNamed, teamOne({{EventFact::libero, "9"}}));
        const OfficiatingRecord before = officiatingOf(journal.events);
        const LiberoVerdict verdict =
            liberoExchangeFor(before.team(Team::A), court, test.picked, {});
        EXPECT_EQ(verdict.refusal, test.refusal) << test.name;
        EXPECT_EQ(verdict.exchange.has_value(), test.refusal.isEmpty()) << test.name;
    }
}

struct ScaleCase
{
    const char *name;
    QStringList given; // the member's sanctions so far, by their journal names
    SanctionKind kind;
    QString refusal;
};

const ScaleCase scaleCases[] = {
    {"Rule 21.3.1 a first rude conduct is a penalty", {}, SanctionKind::Penalty, ""},
    {"Rule 21.3.2.2 offensive conduct starts at an expulsion", {}, SanctionKind::Expulsion, ""},
    {"Rule 21.3.3.2 aggression is a disqualification", {}, SanctionKind::Disqualification, ""},
    {"Rule 21.3.2.3 a second rude conduct is no second penalty",
     {"penalty"},
     SanctionKind::Penalty,
     "Rule 21.3.2.3: number 7 has a penalty: a second rude conduct in the match is an "
     "expulsion."},
    {"Rule 21.3.2.3 a second rude conduct is an expulsion",
     {"penalty"},
     SanctionKind::Expulsion,
     ""},
    {"Rule 21.3.3 after an expulsion no second one",
     {"penalty", "expulsion"},
     SanctionKind::Expulsion,
     "Rule 21.3.3: number 7 has an expulsion: a further misconduct in the match is a "
     "disqualification."},
    {"Rule 21.3.3.1 a third rude conduct is a disqualification",
     {"penalty", "expulsion"},
     SanctionKind::Disqualification,
     ""},
    {"Rule 21.3.3 nothing after a disqualification",
     {"disqualification"},
     SanctionKind::Warning,
     "Rule 21.3.3: number 7 is disqualified: no further sanction in this match."},
    {"Rule 21.1 a warning stays open after a penalty", {"penalty"}, SanctionKind::Warning, ""},
    {"Rule 16.2 a delay is no misconduct", {"penalty"}, SanctionKind::DelayPenalty, ""},
};

class SanctionsScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(SanctionsScale, EscalatesForTheSameMemberAcrossTheMatch)
{
    const ScaleCase &test = GetParam();
    JournalOf journal;
    journal.add(MatchEvent::setup);
    for (const QString &given : test.given)
        journal.add(MatchEvent::sanction, sanctionOf(given, "player", "7"))
            .add(MatchEvent::nextSet)
            .add(MatchEvent::setStart);
    const TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
    const TeamMember member = isDelay(test.kind) ? TeamMember::Team : TeamMember::Player;
    const QString player = member == TeamMember::Player ? QStringLiteral("7") : QString();
    EXPECT_EQ(sanctionRefusal(record, test.kind, member, player), test.refusal);
    EXPECT_EQ(sanctionRefusal(record, test.kind, TeamMember::Player, "8"),
              sanctionRefusal(test.kind, TeamMember::Player, "8"))
        << "another member starts the scale afresh";
}

INSTANTIATE_TEST_SUITE_P(Rules, SanctionsScale, ::testing::ValuesIn(scaleCases),
                         [](const auto &info) { return caseName(info.param.name); });

TEST(SanctionsScaleNotice, SaysWhatTheScaleLeavesOpen)
{
    JournalOf journal;
    journal.add(MatchEvent::setup).add(MatchEvent::sanction, sanctionOf("penalty", "coach"));
    const TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
    EXPECT_EQ(sanctionScaleNotice(record, TeamMember::Coach, {}),
              "The coach has a penalty: the scale allows an expulsion or a disqualification "
              "(Rule 21.3).");
    EXPECT_EQ(sanctionScaleNotice(record, TeamMember::Player, "7"), "");
}

TEST(BarredStarter, Rule21_3_3ADisqualifiedPlayerIsOutOfTheNextSetsStartingLineup)
{
    const struct
    {
        const char *name;
        QString sanction;
        bool exceptional;
        bool served;
        QString barred;
        QString notice;
    } cases[] = {
        {"Rule 21.3.3 disqualified", "disqualification", false, false, "3",
         "Rule 21.3.3: number 3 is disqualified and may not play in this match: correct the "
         "line-up before the first serve."},
        {"Rule 15.7 replaced by an exceptional substitution", "", true, false, "3",
         "Rule 15.7: number 3 left by an exceptional substitution and may not play in this match: "
         "correct the line-up before the first serve."},
        {"Rule 21.3.2.1 expelled for the set only", "expulsion", false, false, "", ""},
        {"once the set has begun", "disqualification", false, true, "", ""},
    };
    for (const auto &test : cases) {
        JournalOf journal;
        journal.add(MatchEvent::setup);
        if (!test.sanction.isEmpty())
            journal.add(MatchEvent::sanction, sanctionOf(test.sanction, "player", "3"));
        if (test.exceptional)
            journal.add(MatchEvent::substitution, substitution("3", "7", true));
        journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
        if (test.served)
            journal.point(1);
        const OfficiatingRecord record = officiatingOf(journal.events);
        EXPECT_EQ(barredStarter(record, Team::A, court), test.barred) << test.name;
        EXPECT_EQ(barredStarter(record, Team::B, court), "") << test.name;
        if (!test.barred.isEmpty()) {
            EXPECT_EQ(barredStarterNotice(record.team(Team::A), test.barred), test.notice);
        }
    }
    JournalOf sameSet;
    sameSet.add(MatchEvent::setup).add(MatchEvent::nextSet).add(MatchEvent::setStart);
    sameSet.add(MatchEvent::sanction, sanctionOf("disqualification", "player", "3"));
    EXPECT_EQ(barredStarter(officiatingOf(sameSet.events), Team::A, court), "")
        << "disqualified in the set: substituted, not corrected";
}

TEST(ImproperRequestsByTheRules, Rule15_11TheFirstIsRecordedAndEveryFurtherOneIsADelay)
{
    JournalOf journal;
    journal.add(MatchEvent::setup);
    sixSubstitutions(journal);
    TeamOfficiating record = officiatingOf(journal.events).team(Team::A);
    const Lineup lineup{"7", "8", "9", "10", "11", "12", "7"};
    const struct
    {
        QString out;
        QString in;
        SubstitutionKind kind;
        QString improper;
    } requests[] = {
        {"7", "1", SubstitutionKind::Regular,
         "Rule 15.11.1.4: the team has made its 6 substitutions in this set."},
        {"7", "13", SubstitutionKind::Exceptional, ""},
        {"7", "", SubstitutionKind::Regular, ""},
        {"2", "1", SubstitutionKind::Regular, ""},
    };
    for (const auto &request : requests)
        EXPECT_EQ(substitutionRequestRefusal(
                      substitutionRefusal(record, lineup, request.out, request.in, request.kind)),
                  request.improper)
            << request.out.toStdString() << " " << request.in.toStdString();
    EXPECT_EQ(timeoutRequestRefusal(1), "");
    EXPECT_EQ(timeoutRequestRefusal(2), "Rule 15.11.1.4: the team has taken its 2 timeouts in "
                                        "this set.");
    EXPECT_EQ(improperRequestNotice(record, "Refused."),
              "Refused. Improper request recorded (Rule 15.11.2).");
    journal.add(MatchEvent::improperRequest, teamOne({{EventFact::request, "timeout"}}));
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    record = officiatingOf(journal.events).team(Team::A);
    EXPECT_EQ(substitutionRefusal(record, court, "1", "7", SubstitutionKind::Regular), "")
        << "a new set, six more";
    EXPECT_TRUE(improperRequestIsDelay(record)) << "for the whole match";
    EXPECT_EQ(improperRequestNotice(record, "Refused."),
              "Refused. A further improper request is a delay (Rule 15.11.3): tap Delay to "
              "sanction it.");
    EXPECT_FALSE(improperRequestIsDelay(officiatingOf(journal.events).team(Team::B)));
}

} // namespace
