#include "scoresheet/Scoresheet.h"
#include "match/MatchEvents.h"
#include "scoresheet/ScoresheetCsv.h"

#include <gtest/gtest.h>

namespace {

// A small journal written by hand: each event carries the facts every event does.
class Events
{
public:
    Events &add(const QString &kind, QVariantMap facts = {})
    {
        facts.insert(EventFact::set, set_);
        facts.insert(EventFact::scoreA, scoreA_);
        facts.insert(EventFact::scoreB, scoreB_);
        facts.insert(EventFact::clock, 10.0 * seq_);
        facts.insert(EventFact::time,
                     QStringLiteral("2026-05-01T10:%1:00.000").arg(seq_, 2, 10, QChar(u'0')));
        entries_.push_back({1, seq_++, kind, facts});
        return *this;
    }
    Events &setup(int serve)
    {
        return add(MatchEvent::setup, {{"team1", "EAGLES"},
                                       {"team2", "HAWKS"},
                                       {"sets", 3},
                                       {"points", 25},
                                       {"lineupA", QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}},
                                       {"lineupB", QStringList{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"}},
                                       {EventFact::serve, serve}});
    }
    // Rallies as a string of winners: "AAB" is two to A, then one to B.
    Events &points(const std::string &winners)
    {
        for (const char winner : winners) {
            (winner == 'A' ? scoreA_ : scoreB_) += 1;
            add(MatchEvent::point, {{EventFact::team, winner == 'A' ? 1 : 2}});
        }
        return *this;
    }
    Events &takeBack(int team, bool removed = true)
    {
        if (removed)
            (team == 1 ? scoreA_ : scoreB_) -= 1;
        return add(MatchEvent::takeBack, {{EventFact::team, team}, {EventFact::removed, removed}});
    }
    Events &setEnd(int team, const QString &duration)
    {
        return add(MatchEvent::setEnd, {{EventFact::team, team}, {"duration", duration}});
    }
    Events &nextSet(int serve)
    {
        add(MatchEvent::nextSet);
        ++set_;
        scoreA_ = scoreB_ = 0;
        return add(MatchEvent::setStart, {{EventFact::serve, serve}});
    }
    const std::vector<JournalEntry> &entries() const { return entries_; }

private:
    std::vector<JournalEntry> entries_;
    int seq_ = 1;
    int set_ = 1;
    int scoreA_ = 0;
    int scoreB_ = 0;
};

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

TEST(ScoresheetTest, APointTakenBackIsGoneAndTheLaterRalliesAreCountedAfresh)
{
    Events events;
    // A's second point is taken back after B scored: B's rally keeps its place, its score drops.
    events.setup(1).points("AAB").takeBack(1).takeBack(1, false).points("B");
    const SheetSet set = sheetOf(events).sets.front();
    EXPECT_EQ(scorersOf(set), "ABB");
    EXPECT_EQ(serversOf(set), "AAB");
    EXPECT_EQ(set.rallies[1].scoreA, 1);
    EXPECT_EQ(set.rallies[1].scoreB, 1);
    EXPECT_EQ(set.scoreA, 1);
    EXPECT_EQ(set.scoreB, 2);
}

TEST(ScoresheetTest, TheResultPanelsUndoWithdrawsTheRallyAndTheSetsRecord)
{
    Events events;
    events.setup(1).points("AAA").setEnd(1, "00 : 04 : 10");
    events.add(MatchEvent::undo, {{EventFact::team, 1}}).points("B");
    const SheetSet set = sheetOf(events).sets.front();
    EXPECT_EQ(scorersOf(set), "AAB");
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
