#pragma once

#include "platform/store/JournalEntry.h"

#include <optional>
#include <vector>

// Where the match journal is kept: in memory for tests, or in the store's SQLite file beside the
// settings, written in the same transaction as the frame's settings. A write is visible to the
// next read at once.
class JournalBackend
{
public:
    virtual ~JournalBackend() = default;

    // The highest match id ever given; 0 when there is none.
    virtual qint64 lastMatchId() const = 0;
    virtual std::optional<JournalMatch> match(qint64 id) const = 0;
    // Newest first, `count` matches from the `offset`-th.
    virtual std::vector<JournalMatch> matches(int offset, int count) const = 0;
    virtual qint64 matchCount() const = 0;
    virtual std::vector<JournalEntry> events(qint64 match) const = 0;
    // The events noted before a match opens, in order: written as entries of match 0 and cleared
    // by the removal of match 0, which is no match's id.
    virtual std::vector<JournalEntry> waiting() const = 0;
    virtual std::optional<QVariantMap> snapshot(qint64 match) const = 0;

    virtual void write(const JournalWrite &change) = 0;
};
