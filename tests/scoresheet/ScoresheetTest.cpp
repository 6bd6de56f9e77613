#include "scoresheet/Scoresheet.h"
#include "match/MatchEvents.h"
#include "scoresheet/ScoresheetCsv.h"
#include "tests/scoresheet/SheetEvents.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

Scoresheet sheetOf(const Events &events)
{
    return scoresheetOf({1, JournalState::finished, {}}, events.entries());
}

std::string scorersOf(const SheetSet &set)
{
    std::string scorers;
    for (const SheetRally &rally : set.rallies)
        scorers += rally.scorer == Team::A ? 'A' : 'B';
    return scorers;
}

std::string serversOf(const SheetSet &set)
{
    std::string servers;
    for (const SheetRally &rally : set.rallies)
        servers += rally.server == Team::A ? 'A' : 'B';
    return servers;
}

} // namespace

TEST(ScoresheetTest, EachRallyHasItsServerAndTheScoresAfterIt)
{
    Events events;
    events.setup(2).points("AABBBA");
    const Scoresheet sheet = sheetOf(events);
    ASSERT_EQ(sheet.sets.size(), 1u);
    const SheetSet &set = sheet.sets.front();
    EXPECT_EQ(scorersOf(set), "AABBBA");
    EXPECT_EQ(serversOf(set), "BAABBB");
    EXPECT_EQ(set.rallies.back().scoreA, 3);
    EXPECT_EQ(set.rallies.back().scoreB, 3);
    EXPECT_EQ(set.rallies[3].time, "2026-05-01T10:05:00.000");
    EXPECT_EQ(sheet.team(Team::A).name, "EAGLES");
    EXPECT_EQ(sheet.team(Team::B).lineup.front(), "Q1");
}

TEST(ScoresheetTest, APointTakenBackIsMarkedAndTheOthersKeepTheScoreTheyWerePlayedAt)
{
    Events events;
    // A's second point is taken back after B scored: B's rally keeps the score it was played at.
    events.setup(1).points("AAB").takeBack(1).takeBack(1, false).points("B");
    const SheetSet set = sheetOf(events).sets.front();
    EXPECT_EQ(scorersOf(set), "ABB");
    EXPECT_EQ(serversOf(set), "AAB");
    EXPECT_EQ(set.rallies[1].scoreA, 2);
    EXPECT_EQ(set.rallies[1].scoreB, 1);
    EXPECT_EQ(set.scoreA, 1);
    EXPECT_EQ(set.scoreB, 2);
    ASSERT_EQ(set.played.size(), 4u);
    ASSERT_TRUE(set.played[1].takenBack);
    EXPECT_EQ(set.played[1].takenBack->scoreA, 2);
    EXPECT_EQ(set.played[1].takenBack->scoreB, 1);
    EXPECT_EQ(set.played[1].takenBack->time, "2026-05-01T10:05:00.000");
}

// Rallies as winners ("A", "B") and take-backs ("a", "b"); each standing rally as "score server",
// each taken back as "score it was scored at>score it was taken back at".
TEST(ScoresheetTest, TakeBacksKeepEveryRallyAsPlayed)
{
    const struct
    {
        std::string play;
        QStringList standing;
        QStringList takenBack;
    } cases[] = {
        {"AABBAbB", {"1:0 A", "2:0 A", "2:1 A", "3:2 B", "3:2 A"}, {"2:2>3:2"}},
        {"ABaA", {"1:1 A", "1:1 B"}, {"1:0>1:1"}},
        {"AAaaB", {"0:1 A"}, {"1:0>1:0", "2:0>2:0"}},
        {"ABBAbA", {"1:0 A", "1:1 A", "2:2 B", "3:1 A"}, {"1:2>2:2"}},
        {"BA", {"0:1 A", "1:1 B"}, {}},
    };
    for (const auto &[play, standing, takenBack] : cases) {
        Events events;
        events.setup(1);
        for (const char step : play) {
            if (std::isupper(step))
                events.points(std::string(1, step));
            else
                events.takeBack(step == 'a' ? 1 : 2);
        }
        const SheetSet set = sheetOf(events).sets.front();
        QStringList rallies;
        for (const SheetRally &rally : set.rallies)
            rallies.append(QStringLiteral("%1:%2 %3")
                               .arg(rally.scoreA)
                               .arg(rally.scoreB)
                               .arg(rally.server == Team::A ? "A" : "B"));
        QStringList struck;
        for (const SheetRally &rally : set.played)
            if (rally.takenBack)
                struck.append(QStringLiteral("%1:%2>%3:%4")
                                  .arg(rally.scoreA)
                                  .arg(rally.scoreB)
                                  .arg(rally.takenBack->scoreA)
                                  .arg(rally.takenBack->scoreB));
        EXPECT_EQ(rallies, standing) << play;
        EXPECT_EQ(struck, takenBack) << play;
        EXPECT_EQ(set.played.size(), set.rallies.size() + takenBack.size()) << play;
    }
}

TEST(ScoresheetTest, APenaltysPointIsMarked)
{
    Events events;
    events.setup(1).points("A");
    events.add(MatchEvent::sanction,
               {{EventFact::team, 1}, {"sanction", "penalty"}, {"member", "coach"}});
    events.points("B");
    events.add(MatchEvent::sanction,
               {{EventFact::team, 1}, {"sanction", "warning"}, {"member", "coach"}});
    events.points("B");
    events.add(MatchEvent::sanction,
               {{EventFact::team, 2}, {"sanction", "delayPenalty"}, {"member", "team"}});
    events.points("A").points("A");
    const Scoresheet sheet = sheetOf(events);
    std::string marks;
    for (const SheetRally &rally : sheet.sets.front().rallies)
        marks += rally.penalty ? 'P' : '.';
    EXPECT_EQ(marks, ".P.P.");
}

TEST(ScoresheetCsvTest, TimeoutsCorrectionsAndTakeBacksAreRowsOfTheirOwnTable)
{
    Events events;
    events.setup(1).points("AB");
    events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
    events.takeBack(1).points("A");
    events.add(MatchEvent::correction,
               {{"lineupA", QStringList{"P2", "P1"}}, {"lineupB", QStringList{"Q1", "Q2"}}});
    const QStringList rows =
        QString::fromUtf8(scoresheetCsv(sheetOf(events))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 1 + 2 + 1 + 1 + 3 + 1);
    EXPECT_EQ(rows[3], "");
    EXPECT_EQ(rows[4], "match,set,event,team,EAGLES,HAWKS,what,clock,time");
    EXPECT_EQ(rows[5], "1,1,1,HAWKS,1,1,Timeout 1,40.0,2026-05-01T10:04:00.000");
    EXPECT_EQ(
        rows[6],
        "1,1,2,EAGLES,1,1,Point 1:0 (scored 10:02:00) taken back,50.0,2026-05-01T10:05:00.000");
    EXPECT_EQ(rows[7], "1,1,3,,1,1,Line-ups corrected: P2 P1 / Q1 Q2,70.0,2026-05-01T10:07:00.000");
    EXPECT_EQ(rows[8], "");
}

TEST(ScoresheetTest, TheResultPanelsUndoWithdrawsTheRallyAndTheSetsRecord)
{
    Events events;
    events.setup(1).points("AAA").setEnd(1, "00 : 04 : 10");
    events.add(MatchEvent::undo, {{EventFact::team, 1}}).points("B");
    const SheetSet set = sheetOf(events).sets.front();
    EXPECT_EQ(scorersOf(set), "AAB");
    ASSERT_EQ(set.played.size(), 4u);
    ASSERT_TRUE(set.played[2].takenBack) << "the undo is a correction on the sheet too";
    EXPECT_EQ(set.played[2].takenBack->time, "2026-05-01T10:06:00.000");
    EXPECT_FALSE(set.winner);
    EXPECT_TRUE(set.end.isEmpty());
    EXPECT_EQ(set.durationSeconds, 0);
}

TEST(ScoresheetTest, SetsTimeoutsCorrectionsAndTheMatchFigures)
{
    Events events;
    events.setup(1).points("AAB");
    events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
    events.points("BBA").setEnd(1, "00 : 20 : 05");
    events.nextSet(2).points("AB");
    events.add(MatchEvent::correction,
               {{"lineupA", QStringList{"P2"}}, {"lineupB", QStringList{"Q9"}}});
    events.points("BB").setEnd(2, "01 : 00 : 00");
    events.add(MatchEvent::matchEnd);
    const Scoresheet sheet = sheetOf(events);

    ASSERT_EQ(sheet.sets.size(), 2u);
    const SheetSet &first = sheet.sets[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.winner, Team::A);
    EXPECT_EQ(first.duration, "00 : 20 : 05");
    EXPECT_EQ(first.durationSeconds, 1205);
    EXPECT_EQ(first.start, "2026-05-01T10:01:00.000");
    ASSERT_EQ(first.timeouts.size(), 1u);
    EXPECT_EQ(first.timeouts[0].team, Team::B);
    EXPECT_EQ(first.timeouts[0].number, 1);
    EXPECT_EQ(first.timeouts[0].scoreA, 2);
    EXPECT_EQ(first.timeouts[0].scoreB, 1);

    const SheetSet &second = sheet.sets[1];
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(serversOf(second), "BABB") << "the set's own first serve";
    ASSERT_EQ(second.corrections.size(), 1u);
    EXPECT_EQ(second.corrections[0].lineupB, QStringList{"Q9"});
    EXPECT_EQ(second.corrections[0].scoreA, 1);
    EXPECT_EQ(second.corrections[0].scoreB, 1);

    // Set 1 "AABBBA" served A,A,A,B,B,B; set 2 "ABBB" served B,A,B,B.
    const TeamFigures &a = sheet.team(Team::A);
    const TeamFigures &b = sheet.team(Team::B);
    EXPECT_EQ(a.sets, 1);
    EXPECT_EQ(b.sets, 1);
    EXPECT_EQ(a.points, 4);
    EXPECT_EQ(b.points, 6);
    EXPECT_EQ(a.longestServeRun, 2);
    EXPECT_EQ(b.longestServeRun, 2);
    EXPECT_EQ(a.receptions, 6);
    EXPECT_EQ(a.sideOuts, 2);
    EXPECT_EQ(b.receptions, 4);
    EXPECT_EQ(b.sideOuts, 2);
    EXPECT_DOUBLE_EQ(b.sideOutPercent(), 50);
    EXPECT_EQ(sheet.durationSeconds, 1205 + 3600);
    EXPECT_EQ(durationText(sheet.durationSeconds), "1:20:05");
}

TEST(ScoresheetTest, DurationsThatAreNotThreeNumbersCountAsNone)
{
    const std::pair<QString, int> cases[] = {
        {"00 : 00 : 59", 59}, {"02:03:04", 7384}, {"", 0},
        {"1 : 2", 0},         {"a : b : c", 0},   {"00 : -1 : 00", 0}};
    for (const auto &[text, seconds] : cases)
        EXPECT_EQ(durationSeconds(text), seconds) << text.toStdString();
}

TEST(ScoresheetCsvTest, CellsAreQuotedAndFormulasDisarmed)
{
    const std::pair<QString, QString> cases[] = {
        {"EAGLES", "EAGLES"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"1-0", "1-0"},
        {"", ""},
    };
    for (const auto &[text, cell] : cases)
        EXPECT_EQ(csvCell(text), cell) << text.toStdString();
}
