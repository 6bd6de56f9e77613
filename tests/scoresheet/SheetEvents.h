#pragma once

#include "match/MatchEvents.h"
#include "platform/store/JournalEntry.h"

#include <string>
#include <vector>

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
    // `more` adds to the set-up's facts or replaces them (roster copies, rules, line-ups).
    Events &setup(int serve, const QString &team1 = "EAGLES", const QString &team2 = "HAWKS",
                  const QVariantMap &more = {})
    {
        QVariantMap facts{{"team1", team1},
                          {"team2", team2},
                          {"sets", 3},
                          {"points", 25},
                          {"lineupA", QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}},
                          {"lineupB", QStringList{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"}},
                          {EventFact::serve, serve}};
        facts.insert(more);
        return add(MatchEvent::setup, facts);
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
