#include "match/MatchState.h"
#include "match/TechnicalTimeouts.h"
#include "tests/officiating/JournalOf.h"

#include <gtest/gtest.h>

namespace {

TEST(TechnicalTimeoutRules, AreDueAtEightAndSixteenForEitherLeaderOutsideTheDecidingSet)
{
    const struct
    {
        int taken, set, sets, scoreA, scoreB;
        bool due;
    } cases[] = {
        {0, 1, 3, 8, 3, true},    {0, 1, 3, 3, 8, true},   {0, 1, 3, 7, 7, false},
        {1, 1, 3, 8, 3, false},   {1, 2, 5, 16, 10, true}, {1, 2, 5, 10, 16, true},
        {1, 2, 5, 15, 14, false}, {2, 4, 5, 16, 3, false}, {2, 2, 3, 24, 22, false},
        {0, 4, 5, 8, 0, true},    {0, 3, 3, 8, 3, false},  {1, 5, 5, 3, 16, false},
        {0, 1, 1, 8, 3, false},   {1, 1, 1, 16, 3, false},
    };
    for (const auto &test : cases)
        EXPECT_EQ(technicalTimeoutDue(test.taken, test.set, test.sets, test.scoreA, test.scoreB),
                  test.due)
            << test.taken << " taken in set " << test.set << " of " << test.sets << " at "
            << test.scoreA << "-" << test.scoreB;
}

TEST(TechnicalTimeoutRules, ASetCountsItsOwnWhateverIsTakenBack)
{
    JournalOf journal;
    journal.add(MatchEvent::setup).point(1).add(MatchEvent::technicalTimeout);
    journal.add(MatchEvent::takeBack, {{EventFact::team, 1}, {EventFact::removed, true}}).point(1);
    EXPECT_EQ(foldMatch(journal.events).technicalTimeouts, 1);
    journal.add(MatchEvent::technicalTimeout);
    EXPECT_EQ(foldMatch(journal.events).technicalTimeouts, 2);
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    EXPECT_EQ(foldMatch(journal.events).technicalTimeouts, 0);
    journal.add(MatchEvent::technicalTimeout).add(MatchEvent::resume);
    EXPECT_EQ(foldMatch(journal.events).technicalTimeouts, 1);
}

} // namespace
