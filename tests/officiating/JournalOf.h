#pragma once

#include "match/MatchEvents.h"
#include "platform/store/JournalEntry.h"

#include <vector>

// A journal written by hand, event by event, for the officiating rules to fold.
struct JournalOf
{
    std::vector<JournalEntry> events;

    JournalOf &add(const QString &kind, QVariantMap body = {})
    {
        events.push_back({1, static_cast<int>(events.size()) + 1, kind, std::move(body)});
        return *this;
    }
    JournalOf &point(int team) { return add(MatchEvent::point, {{EventFact::team, team}}); }
};
