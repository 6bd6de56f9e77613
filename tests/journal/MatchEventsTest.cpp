#include "match/MatchEvents.h"

#include <gtest/gtest.h>

namespace {

const EventStamp stamp{2, 14, 12, 1, 61.5, QStringLiteral("2026-12-26T10:00:00.000")};

// One event of every kind that has facts of its own, and two of those that have none.
const MatchEvent::Any everyKind[] = {
    MatchEvent::Setup{"EAGLES", "HAWKS", 5, 25, {"P1", "P2"}, {"Q1"}, 2, 3, 1, {}},
    MatchEvent::Setup{"EAGLES",
                      "HAWKS",
                      3,
                      25,
                      {"7"},
                      {"Q1"},
                      1,
                      1,
                      1,
                      {{"roster1", QVariantMap{{"id", 4}, {"name", "EAGLES"}}}}},
    MatchEvent::SetStart{},
    MatchEvent::Point{Team::B, {0, 3}},
    MatchEvent::TakeBack{Team::A, true},
    MatchEvent::Timeout{Team::B, 2},
    MatchEvent::Correction{{"P1", "P7"}, {"Q1", "Q2"}},
    MatchEvent::SetEnd{Team::B, "00 : 21 : 05"},
    MatchEvent::Undo{Team::B},
    MatchEvent::Substitution{Team::A, "P1", "7", true},
    MatchEvent::LiberoNamed{Team::B, "9"},
    MatchEvent::LiberoExchange{Team::A, "9", "P5", false, true},
    MatchEvent::Sanction{Team::B, SanctionKind::Expulsion, TeamMember::Player, "Q4", {}},
    MatchEvent::Sanction{Team::A, SanctionKind::Expulsion, TeamMember::Player, "P2",
                         SanctionKind::Penalty},
    MatchEvent::ImproperRequest{Team::B, "timeout", "Rule 15.11: no timeout is left."},
    MatchEvent::ChangeEnds{"deciding"},
    MatchEvent::TechnicalTimeout{},
};

} // namespace

TEST(MatchEvents, EveryKindReadsBackFromItsBodyAsItWasWritten)
{
    for (const MatchEvent::Any &event : everyKind) {
        const QString kind = MatchEvent::kindOf(event);
        const QVariantMap body = bodyOf(stamp, event);
        EXPECT_EQ(MatchEvent::eventOf(kind, body), event) << kind.toStdString();
        EXPECT_EQ(stampOf(body), stamp) << kind.toStdString();
    }
}

TEST(MatchEvents, AnUnknownKindOrAnUnreadableSanctionReadsAsNoEvent)
{
    EXPECT_FALSE(MatchEvent::eventOf(QStringLiteral("rainDelay"), {}));
    QVariantMap body = bodyOf(stamp, MatchEvent::Sanction{});
    body.insert(EventFact::sanction, QStringLiteral("yellowAndRed"));
    EXPECT_FALSE(MatchEvent::eventOf(MatchEvent::sanction, body));
}
