#include "match/MatchEvents.h"
#include "match/MatchState.h"

#include <gtest/gtest.h>

namespace {

// A journal of typed events, each stamped as the scoring screen stamps it.
struct Played
{
    std::vector<JournalEntry> events;
    MatchState state;

    Played &add(const MatchEvent::Any &event, int serve = 0)
    {
        EventStamp stamp;
        stamp.set = std::max(state.set, 1);
        stamp.serve = serve;
        events.push_back({1, static_cast<int>(events.size()) + 1, MatchEvent::kindOf(event),
                          bodyOf(stamp, event)});
        state = fold(state, events.back());
        return *this;
    }
    Played &point(Team team) { return add(MatchEvent::Point{team, {}}); }
    QString server() const { return state.rally.lineups[state.rally.serve == 1 ? 0 : 1][0]; }
};

MatchEvent::Setup setupWith(std::optional<Rules> rules, QStringList lineupA, QStringList lineupB)
{
    MatchEvent::Setup setup{"EAGLES", "HAWKS", 3, 21, std::move(lineupA), std::move(lineupB),
                            1,        1,       1, {}, std::move(rules)};
    return setup;
}

TEST(RulesFold, BeachServesInItsFixedOrderAlternatingAtEachSideOut)
{
    Played match;
    match.add(setupWith(presetRules(RulesPreset::Beach), {"P1", "P2"}, {"Q1", "Q2"}), 1);
    EXPECT_EQ(match.server(), "P1");
    const struct
    {
        Team winner;
        const char *server;
    } rallies[] = {{Team::A, "P1"}, {Team::B, "Q2"}, {Team::B, "Q2"}, {Team::A, "P2"},
                   {Team::B, "Q1"}, {Team::A, "P1"}, {Team::B, "Q2"}, {Team::A, "P2"}};
    for (const auto &rally : rallies) {
        match.point(rally.winner);
        EXPECT_EQ(match.server(), rally.server)
            << match.state.rally.scores[0] << ":" << match.state.rally.scores[1];
    }
    // The two players stay the team's two, in their two slots.
    for (const Lineup &lineup : match.state.rally.lineups)
        EXPECT_TRUE(lineup[2].isEmpty() && lineup[5].isEmpty());
    // A side-out taken back gives the serve and the order back.
    match.add(MatchEvent::TakeBack{Team::A, true});
    EXPECT_EQ(match.server(), "Q2");
}

TEST(RulesFold, IndoorRotatesAllSixAtASideOut)
{
    Played match;
    match.add(
        setupWith(std::nullopt, {"1", "2", "3", "4", "5", "6"}, {"7", "8", "9", "10", "11", "12"}),
        1);
    match.point(Team::B);
    EXPECT_EQ(match.server(), "8");
    EXPECT_EQ(match.state.rally.lineups[1][5], "7");
}

TEST(RulesFold, TheSetupCarriesTheRulesAndAnOlderOneIsIndoorBySetsAndPoints)
{
    Rules custom = presetRules(RulesPreset::Custom);
    custom.sets = 1;
    custom.points = 11;
    custom.cap = 13;
    Played match;
    match.add(setupWith(custom, {}, {}), 1);
    EXPECT_EQ(match.state.format.rules, custom);
    EXPECT_EQ(rulesOfMatch(match.events), custom);

    MatchEvent::Setup older = setupWith(std::nullopt, {}, {});
    older.sets = 5;
    older.points = 15;
    Played before;
    before.add(older, 1);
    EXPECT_EQ(before.state.format.rules, indoorRules(5, 15));
    EXPECT_EQ(rulesOfMatch(before.events), indoorRules(5, 15));

    // Rules that do not read leave the match Indoor's.
    std::vector<JournalEntry> spoilt = match.events;
    QVariantMap facts = spoilt.front().body.value("rules").toMap();
    facts.insert("points", -3);
    spoilt.front().body.insert("rules", facts);
    EXPECT_EQ(rulesOfMatch(spoilt), indoorRules(3, 21));
}

TEST(RulesFold, ACappedSetEndsAtTheCapAndTheMatchByTheRulesSets)
{
    Rules custom = presetRules(RulesPreset::Custom);
    custom.sets = 1;
    custom.points = 5;
    custom.cap = 6;
    Played match;
    MatchEvent::Setup setup = setupWith(custom, {}, {});
    setup.sets = 1;
    setup.points = 5;
    match.add(setup, 1);
    for (int rally = 0; rally < 5; ++rally) {
        match.point(Team::A);
        match.point(Team::B);
    }
    EXPECT_EQ(match.state.setWinner(), std::nullopt) << "5:5";
    match.point(Team::B);
    EXPECT_EQ(match.state.setWinner(), Team::B) << "5:6 at the cap";
    match.add(MatchEvent::SetEnd{Team::B, "00 : 10 : 00"});
    EXPECT_EQ(match.state.matchWinner(), Team::B);
}

TEST(RulesFold, TheDecidingSetIsPlayedToTheRulesDecidingPoints)
{
    Rules custom = presetRules(RulesPreset::PoolPlay);
    custom.decidingPoints = 11;
    custom.decidingCap = 0;
    Played match;
    match.add(setupWith(custom, {}, {}), 1);
    match.add(MatchEvent::DecidingSet{});
    EXPECT_EQ(match.state.format.points, 11);
}

} // namespace
