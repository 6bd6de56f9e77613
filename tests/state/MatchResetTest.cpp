/*
 * Checks matchReset twice: by the contents it leaves in a filled store, and by the order of its
 * writes, seen through a recorder around an empty one.
 */
#include "state/MatchReset.h"
#include "platform/store/MemorySettings.h"
#include "state/MatchKeys.h"
#include "tests/state/RecordingSettings.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MatchReset, LeavesOnlyAFreshBestOfThreeToTwentyFive)
{
    MemorySettings store;
    store.setInt(u"Set"_s, 5);
    store.setInt(u"noOfPoints"_s, 15);
    store.setInt(u"CurrentSet"_s, 4);
    store.setInt(u"TeamAScore"_s, 12);
    store.setInt(u"Set51"_s, 1);
    store.setString(u"Team1Name"_s, u"Hawks"_s);
    store.setString(u"TeamAName3"_s, u"7"_s);
    store.setString(u"unrelated"_s, u"x"_s);

    matchReset(store);

    // The vectors are compared in order, and keys() lists capitals before small letters, not in
    // the order of writing.
    EXPECT_EQ(store.keys(), std::vector<QString>({u"CurrentSet"_s, u"Set"_s, u"noOfPoints"_s}));
    EXPECT_EQ(store.getInt(u"Set"_s), 3);
    EXPECT_EQ(store.getInt(u"noOfPoints"_s), 25);
    EXPECT_EQ(store.getInt(u"CurrentSet"_s), 1);
}

TEST(MatchReset, DeletesFirstThenWritesSetsPointsAndCurrentSet)
{
    MemorySettings store;
    RecordingSettings recorder(store);
    matchReset(recorder);
    // The deletion has to come first, or it would take the new defaults with it.
    EXPECT_EQ(recorder.writes,
              QStringList({u"deleteAll"_s, u"Set=3"_s, u"noOfPoints=25"_s, u"CurrentSet=1"_s}));
}

} // namespace
