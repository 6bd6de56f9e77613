#include "live/LiveSnapshot.h"
#include "live/SavedTeamLooks.h"
#include "platform/store/MemorySettings.h"
#include "teams/SavedTeam.h"
#include "teams/TeamRecord.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

struct SnapshotCase
{
    const char *name;
    int sets;
    int setsWonA;
    int setsWonB;
    bool finished;
    int winner;
};

class SnapshotOutcome : public ::testing::TestWithParam<SnapshotCase>
{
};

} // namespace

TEST_P(SnapshotOutcome, TheMatchEndsWhenATeamHasWonMoreThanHalfItsSets)
{
    const SnapshotCase &c = GetParam();
    MemorySettings store;
    store.setInt("Set", c.sets);
    store.setInt("ownTeamA", c.setsWonA);
    store.setInt("ownTeamB", c.setsWonB);
    const QJsonObject snapshot = liveSnapshot(store, std::nullopt);
    EXPECT_EQ(snapshot["finished"].toBool(), c.finished);
    EXPECT_EQ(snapshot["winner"].toInt(), c.winner);
}

INSTANTIATE_TEST_SUITE_P(Live, SnapshotOutcome,
                         ::testing::Values(SnapshotCase{"one_set_won", 1, 1, 0, true, 1},
                                           SnapshotCase{"three_sets_one_all", 3, 1, 1, false, 0},
                                           SnapshotCase{"three_sets_won_by_team_2", 3, 0, 2, true,
                                                        2},
                                           SnapshotCase{"five_sets_two_all", 5, 2, 2, false, 0},
                                           SnapshotCase{"five_sets_won", 5, 3, 1, true, 1},
                                           SnapshotCase{"spoilt_format", 4, 9, 0, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LiveSnapshot, CarriesTheVersionTheRecordedSetsAndTheRunningTimeout)
{
    MemorySettings store;
    store.setInt("Set", 3);
    store.setInt("CurrentSet", 2);
    store.setString("Team1Name", "EAGLES");
    store.setInt("TeamAScore", 7);
    store.setString("Set31", "25 : 21");
    store.setString("hour31", "00");
    store.setString("min31", "18");
    store.setString("sec31", "05");
    // A set not yet played leaves no row, whatever other keys say.
    store.setString("hour32", "00");

    const QJsonObject snapshot = liveSnapshot(store, RunningTimeout{2, 17});
    EXPECT_EQ(snapshot["version"].toInt(), 1);
    EXPECT_EQ(snapshot["set"].toInt(), 2);
    EXPECT_EQ(snapshot["teams"][0]["name"].toString(), "EAGLES");
    EXPECT_EQ(snapshot["teams"][0]["score"].toInt(), 7);
    const QJsonArray rows = snapshot["sets"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject(),
              (QJsonObject{{"set", 1}, {"team1", 25}, {"team2", 21}, {"duration", "00:18:05"}}));
    EXPECT_EQ(snapshot["timeout"].toObject(), (QJsonObject{{"team", 2}, {"secondsLeft", 17}}));
    EXPECT_TRUE(liveSnapshot(store, std::nullopt)["timeout"].isNull());
}

namespace {

struct CourtCase
{
    const char *name;
    RulesPreset preset;
    int players;
    Lineup lineupA;
    QJsonValue rules;    // undefined for none
    QJsonValue playersA; // undefined for none
};

class SnapshotCourt : public ::testing::TestWithParam<CourtCase>
{
};

} // namespace

TEST_P(SnapshotCourt, ASideOfFewerThanSixCarriesItsPlayersInServeOrder)
{
    const CourtCase &c = GetParam();
    MatchState match;
    match.format.rules = presetRules(c.preset);
    match.format.rules.players = c.players;
    match.rally.lineups[0] = c.lineupA;
    const QJsonObject snapshot = liveSnapshot(match, std::nullopt);
    EXPECT_EQ(snapshot.value("rules"), c.rules);
    EXPECT_EQ(snapshot["teams"][0].toObject().value("players"), c.playersA);
    // The other side entered no line-up.
    EXPECT_FALSE(snapshot["teams"][1].toObject().contains("players"));
}

INSTANTIATE_TEST_SUITE_P(
    Live, SnapshotCourt,
    ::testing::Values(
        CourtCase{"indoor_keeps_its_snapshot", RulesPreset::Indoor, 6,
                  Lineup{"1", "2", "3", "4", "5", "6", "1"}, QJsonValue::Undefined,
                  QJsonValue::Undefined},
        CourtCase{"beach_pair", RulesPreset::Beach, 2,
                  Lineup{"CARA", "ANA", "", "", "", "", "CARA"},
                  QJsonObject{{"name", "beach"}, {"players", 2}, {"fixedServeOrder", true}},
                  QJsonArray{"CARA", "ANA"}},
        CourtCase{"beach_without_line_up", RulesPreset::Beach, 2, Lineup{},
                  QJsonObject{{"name", "beach"}, {"players", 2}, {"fixedServeOrder", true}},
                  QJsonValue::Undefined},
        CourtCase{"custom_four", RulesPreset::Custom, 4, Lineup{"4", "9", "", "12", "", "", "4"},
                  QJsonObject{{"name", "custom"}, {"players", 4}, {"fixedServeOrder", false}},
                  QJsonArray{"4", "9", "", "12"}},
        CourtCase{"pool_play_six", RulesPreset::PoolPlay, 6,
                  Lineup{"1", "2", "3", "4", "5", "6", "1"},
                  QJsonObject{{"name", "pool"}, {"players", 6}, {"fixedServeOrder", false}},
                  QJsonValue::Undefined}),
    [](const auto &info) { return std::string(info.param.name); });

// A saved pair's players are named from the match's roster copy, as the scoresheet names them;
// an entry the roster does not know stands as it is.
TEST(LiveSnapshot, NamesASavedPairsPlayersFromTheMatchsRoster)
{
    MatchState match;
    match.format.rules = presetRules(RulesPreset::Beach);
    match.rally.lineups[0] = Lineup{"7", "CARA", "", "", "", "", "7"};
    match.rally.lineups[1] = Lineup{"4", "9", "", "", "", "", "4"};
    SavedTeam lions{1, QStringLiteral("LIONS"), {}, {}, {}, {{7, QStringLiteral("ANA")}}, {}};
    match.rosters.insert(QStringLiteral("roster1"), recordOf(lions));
    const QJsonObject snapshot = withSavedTeamLooks(liveSnapshot(match, std::nullopt), match);
    const QJsonObject saved = snapshot["teams"][0].toObject();
    EXPECT_EQ(saved["players"], (QJsonArray{"7", "CARA"}));
    EXPECT_EQ(saved["playersNamed"], (QJsonArray{"7 ANA", "CARA"}));
    EXPECT_FALSE(snapshot["teams"][1].toObject().contains("playersNamed")) << "typed by hand";
}
