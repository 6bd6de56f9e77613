#include "match/ChangeOfEnds.h"
#include "tests/officiating/JournalOf.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A deciding set (the third of three) opened after the second, its change after the set made.
JournalOf decidingSet()
{
    JournalOf journal;
    journal.add(MatchEvent::setup).add(MatchEvent::nextSet).add(MatchEvent::setStart);
    journal.add(MatchEvent::nextSet).add(MatchEvent::setStart);
    journal.add(MatchEvent::changeEnds, {{EventFact::reason, "set"}});
    return journal;
}

TEST(ChangeOfEnds, IsDueAfterEachSetUntilConfirmed)
{
    const struct
    {
        std::vector<QString> kinds;
        bool due;
    } cases[] = {
        {{MatchEvent::setup}, false},
        {{MatchEvent::setup, MatchEvent::nextSet}, false},
        {{MatchEvent::setup, MatchEvent::nextSet, MatchEvent::setStart}, true},
        {{MatchEvent::setup, MatchEvent::nextSet, MatchEvent::setStart, MatchEvent::changeEnds},
         false},
        {{MatchEvent::setup, MatchEvent::nextSet, MatchEvent::setStart, MatchEvent::changeEnds,
          MatchEvent::nextSet, MatchEvent::setStart},
         true},
    };
    for (const auto &test : cases) {
        JournalOf journal;
        for (const QString &kind : test.kinds)
            journal.add(kind, {{EventFact::reason, "set"}});
        const std::optional<EndsChange> due =
            changeOfEndsDue(officiatingOf(journal.events), 2, 5, 0, 0);
        EXPECT_EQ(due == EndsChange::AfterSet, test.due) << test.kinds.size() << " events";
    }
}

TEST(ChangeOfEnds, ComesOnceInTheDecidingSetWhenEitherLeaderFirstReachesEight)
{
    for (const Team leader : {Team::A, Team::B}) {
        JournalOf journal = decidingSet();
        int leading = 0;
        int trailing = 0;
        auto due = [&] {
            const int scoreA = leader == Team::A ? leading : trailing;
            const int scoreB = leader == Team::A ? trailing : leading;
            return changeOfEndsDue(officiatingOf(journal.events), 3, 3, scoreA, scoreB);
        };
        for (; leading < 8; ++leading) {
            EXPECT_EQ(due(), std::nullopt) << leading;
            trailing = leading / 2;
        }
        EXPECT_EQ(due(), EndsChange::DecidingSetAtEight);
        journal.add(MatchEvent::changeEnds, {{EventFact::reason, "deciding"}});
        EXPECT_EQ(due(), std::nullopt);
        leading = 7; // taken back, then won again
        EXPECT_EQ(due(), std::nullopt);
        leading = 8;
        EXPECT_EQ(due(), std::nullopt);
    }
}

TEST(ChangeOfEnds, NeverComesAtEightOutsideTheDecidingSet)
{
    const JournalOf journal = decidingSet();
    EXPECT_EQ(changeOfEndsDue(officiatingOf(journal.events), 2, 3, 8, 3), std::nullopt);
    EXPECT_EQ(changeOfEndsDue(officiatingOf(journal.events), 1, 1, 8, 3), std::nullopt);
    EXPECT_EQ(changeOfEndsDue(officiatingOf(journal.events), 5, 5, 3, 8),
              EndsChange::DecidingSetAtEight);
}

} // namespace
