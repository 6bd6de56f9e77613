#pragma once

#include "platform/store/JournalBackend.h"

#include <map>

// The journal held in memory only: the journal of tests and of a store that cannot use its file.
class MemoryJournal : public JournalBackend
{
public:
    qint64 lastMatchId() const override;
    std::optional<JournalMatch> match(qint64 id) const override;
    std::vector<JournalMatch> matches(int offset, int count) const override;
    qint64 matchCount() const override;
    std::vector<JournalEntry> events(qint64 match) const override;
    std::vector<JournalEntry> waiting() const override;
    std::optional<QVariantMap> snapshot(qint64 match) const override;

    void write(const JournalWrite &change) override;

private:
    struct Kept
    {
        std::optional<JournalMatch> row;
        std::vector<JournalEntry> events;
        std::optional<QVariantMap> snapshot;
    };
    std::map<qint64, Kept> m_matches;
    qint64 m_lastId = 0;
};
