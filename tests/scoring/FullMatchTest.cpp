#include "tests/scoring/ScoringFixture.h"

// A whole five-set match of 15-point sets, scored by taps alone once the set-up is in the store.
TEST_F(ScoringTest, AFiveSetMatchIsScoredToItsFinalSummaryByTapsAlone)
{
    open({.sets = 5, .points = 15, .serve = 1});
    // Team 1 wins sets 1, 3 and 5; team 2 wins sets 2 and 4, the fourth after deuce.
    const std::vector<std::pair<int, QList<int>>> sets{{1, QList<int>(15, 1) + QList<int>(3, 2)},
                                                       {2, QList<int>(15, 2)},
                                                       {1, QList<int>(15, 1)},
                                                       {2, QList<int>(14, 1) + QList<int>(16, 2)},
                                                       {1, QList<int>(15, 1)}};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        QList<int> rallies = sets[set].second;
        // Interleave so that the set is not decided before its last rally.
        std::sort(rallies.begin(), rallies.end(),
                  [winner = sets[set].first](int a, int b) { return a != winner && b == winner; });
        for (const int team : rallies)
            pointFor(team);
        // A set won after deuce ends in the next frame.
        run(*driver, "frames 1");
        ASSERT_TRUE(visible("gamePlayManager.resultDisplay"))
            << "set " << set + 1 << " " << intKey("TeamAScore") << "-" << intKey("TeamBScore")
            << " " << rallies.size();
        tapAndWait("resultOKBtn");
    }

    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.finalResult"), "EAGLES team has own the match.");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  3 - 2");
    EXPECT_EQ(text("gamePlayManager.matchSummary"),
              "EAGLES had own the toss and selected to serve.");
    EXPECT_EQ(stringKey("Set51"), "15 : 3");
    EXPECT_EQ(stringKey("Set52"), "0 : 15");
    EXPECT_EQ(stringKey("Set54"), "14 : 16");
    EXPECT_EQ(stringKey("Set55"), "15 : 0");
    for (int place = 1; place <= 5; ++place)
        EXPECT_TRUE(visible(QStringLiteral("gamePlayManager.set%1").arg(place)));
}
