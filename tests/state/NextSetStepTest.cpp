/*
 * Checks the step from one set to the next on a store filled by the fixture. One test looks at the
 * resulting values, those that must stay as well as those that change; the other passes the same
 * store through a recorder and compares the full sequence of writes. Both hand in the running
 * scores as texts, which the step copies into the store.
 */
#include "state/NextSetStep.h"
#include "platform/store/MemorySettings.h"
#include "state/MatchKeys.h"
#include "tests/state/RecordingSettings.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A three-set match after its first set, which team 1 won 25-21: the line-ups have rotated and
// both teams took timeouts.
class NextSetStep : public testing::Test
{
protected:
    // The members below have their initial values before this body runs, so it can use the
    // line-ups and the store.
    NextSetStep()
    {
        store.setInt(u"Set"_s, 3);
        store.setInt(u"noOfPoints"_s, 25);
        store.setInt(u"CurrentSet"_s, 1);
        store.setInt(u"Set31"_s, 1);
        store.setInt(u"TeamAScore"_s, 25);
        store.setInt(u"TeamBScore"_s, 21);
        store.setInt(u"ownTeamA"_s, 1);
        store.setInt(u"timeOutTeam11"_s, 1);
        store.setInt(u"timeOutTeam12"_s, 1);
        store.setInt(u"timeOutTeam21"_s, 1);
        store.setInt(u"timeOutTeam22"_s, 0);
        for (int slot = 1; slot <= 6; ++slot) {
            store.setString(u"rotationInitialA%1"_s.arg(slot), startingA[slot - 1]);
            store.setString(u"rotationInitialB%1"_s.arg(slot), startingB[slot - 1]);
            // Shifts team A by one place and team B by three, so that a step which left the
            // line-ups alone would fail. Slot 1 of A gets index 1, "4", and slot 6 wraps round to
            // index 0, "1"; slot 1 of B gets index 3, "8".
            store.setString(u"TeamAName%1"_s.arg(slot), startingA[slot % 6]);
            store.setString(u"TeamBName%1"_s.arg(slot), startingB[(slot + 2) % 6]);
        }
        // Slot 7 repeats the rotated slot 1 of each team.
        store.setString(u"TeamAName7"_s, startingA[1]);
        store.setString(u"TeamBName7"_s, startingB[3]);
    }

    // An emoji outside the 16-bit range, a Hebrew letter and, for team B, a text with a null
    // character inside must come through unchanged.
    const QStringList startingA{u"1"_s, u"4"_s, u"\U0001F44D"_s, u"12"_s, u"\u05E9"_s, u"9"_s};
    const QStringList startingB{u"2"_s, u"3"_s, u"5"_s, u"8"_s, u"10"_s, u"A\0B"_s};
    // The empty texts stand for sets without a score; the step writes them too instead of skipping
    // them.
    const RunningScores scores{{u"25"_s, u"3"_s, u""_s, u""_s, u""_s},
                               {u"21"_s, u"5"_s, u""_s, u""_s, u""_s}};
    MemorySettings store;
};

TEST_F(NextSetStep, StartsTheNextSetFromTheStartingLineups)
{
    nextSetStep(store, scores);

    EXPECT_EQ(store.getInt(u"CurrentSet"_s), 2);
    EXPECT_EQ(store.getInt(u"TeamAScore"_s), 0);
    EXPECT_EQ(store.getInt(u"TeamBScore"_s), 0);
    // find tells a stored 0 from a missing key, which getInt would also read as 0.
    for (const QString &key :
         {u"timeOutTeam11"_s, u"timeOutTeam12"_s, u"timeOutTeam21"_s, u"timeOutTeam22"_s})
        EXPECT_EQ(store.find(key), std::optional<SettingValue>(0)) << key.toStdString();
    // The set score, the sets won by the team and the match length are not part of what a new set
    // clears.
    EXPECT_EQ(store.getInt(u"ownTeamA"_s), 1);
    EXPECT_EQ(store.getInt(u"Set31"_s), 1);
    EXPECT_EQ(store.getInt(u"changingSet"_s), 1);
    for (int slot = 1; slot <= 7; ++slot) {
        // Slots 1 to 6 map to indexes 0 to 5, and slot 7 wraps round to index 0.
        EXPECT_EQ(store.getString(u"TeamAName%1"_s.arg(slot)), startingA[(slot - 1) % 6]);
        EXPECT_EQ(store.getString(u"TeamBName%1"_s.arg(slot)), startingB[(slot - 1) % 6]);
    }
    for (int set = 1; set <= 5; ++set) {
        EXPECT_EQ(store.find(u"finalSet%1ADisplayScore"_s.arg(set)),
                  std::optional<SettingValue>(scores.teamA[set - 1]));
        EXPECT_EQ(store.find(u"finalSet%1BDisplayScore"_s.arg(set)),
                  std::optional<SettingValue>(scores.teamB[set - 1]));
    }
}

TEST_F(NextSetStep, WritesScoresTimeoutsSetScoreSetCountLineupsThenTheChangeFlag)
{
    // The recorder is put round the store after the fixture has filled it, so the list holds just
    // the step's own writes.
    RecordingSettings recorder(store);
    nextSetStep(recorder, scores);

    // Scores alternate between the teams set by set, while each line-up is written whole.
    // timeOutTeam22 is written although it was 0 already, and changingSet comes last, when the
    // rest of the new set is in place.
    const QStringList expected{
        u"finalSet1ADisplayScore=25"_s,
        u"finalSet1BDisplayScore=21"_s,
        u"finalSet2ADisplayScore=3"_s,
        u"finalSet2BDisplayScore=5"_s,
        u"finalSet3ADisplayScore="_s,
        u"finalSet3BDisplayScore="_s,
        u"finalSet4ADisplayScore="_s,
        u"finalSet4BDisplayScore="_s,
        u"finalSet5ADisplayScore="_s,
        u"finalSet5BDisplayScore="_s,
        u"timeOutTeam11=0"_s,
        u"timeOutTeam12=0"_s,
        u"timeOutTeam21=0"_s,
        u"timeOutTeam22=0"_s,
        u"TeamAScore=0"_s,
        u"TeamBScore=0"_s,
        u"CurrentSet=2"_s,
        u"TeamAName1=1"_s,
        u"TeamAName2=4"_s,
        u"TeamAName3=\U0001F44D"_s,
        u"TeamAName4=12"_s,
        u"TeamAName5=\u05E9"_s,
        u"TeamAName6=9"_s,
        u"TeamAName7=1"_s,
        u"TeamBName1=2"_s,
        u"TeamBName2=3"_s,
        u"TeamBName3=5"_s,
        u"TeamBName4=8"_s,
        u"TeamBName5=10"_s,
        u"TeamBName6=A\0B"_s,
        u"TeamBName7=2"_s,
        u"changingSet=1"_s,
    };
    EXPECT_EQ(recorder.writes, expected);
}

} // namespace
