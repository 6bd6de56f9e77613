#include "platform/store/MemoryJournal.h"

#include <algorithm>

qint64 MemoryJournal::lastMatchId() const
{
    return m_lastId;
}

std::optional<JournalMatch> MemoryJournal::match(qint64 id) const
{
    const auto found = m_matches.find(id);
    return found == m_matches.end() ? std::nullopt : found->second.row;
}

std::vector<JournalMatch> MemoryJournal::matches(int offset, int count) const
{
    std::vector<JournalMatch> newestFirst;
    for (auto it = m_matches.rbegin(); it != m_matches.rend(); ++it) {
        if (it->second.row)
            newestFirst.push_back(*it->second.row);
    }
    const auto first =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(offset, 0)), newestFirst.size());
    const auto last = std::min<std::size_t>(first + static_cast<std::size_t>(std::max(count, 0)),
                                            newestFirst.size());
    return {newestFirst.begin() + static_cast<std::ptrdiff_t>(first),
            newestFirst.begin() + static_cast<std::ptrdiff_t>(last)};
}

qint64 MemoryJournal::matchCount() const
{
    return std::count_if(m_matches.begin(), m_matches.end(),
                         [](const auto &kept) { return kept.second.row.has_value(); });
}

std::vector<JournalEntry> MemoryJournal::events(qint64 match) const
{
    const auto found = match == 0 ? m_matches.end() : m_matches.find(match);
    return found == m_matches.end() ? std::vector<JournalEntry>{} : found->second.events;
}

std::vector<JournalEntry> MemoryJournal::waiting() const
{
    const auto found = m_matches.find(0);
    return found == m_matches.end() ? std::vector<JournalEntry>{} : found->second.events;
}

std::optional<QVariantMap> MemoryJournal::snapshot(qint64 match) const
{
    const auto found = m_matches.find(match);
    return found == m_matches.end() ? std::nullopt : found->second.snapshot;
}

void MemoryJournal::write(const JournalWrite &change)
{
    struct Apply
    {
        MemoryJournal &journal;
        void operator()(const JournalMatch &row) const
        {
            journal.m_matches[row.id].row = row;
            journal.m_lastId = std::max(journal.m_lastId, row.id);
        }
        void operator()(const JournalEntry &entry) const
        {
            journal.m_matches[entry.match].events.push_back(entry);
        }
        void operator()(const JournalSnapshot &kept) const
        {
            journal.m_matches[kept.match].snapshot = kept.snapshot;
        }
        void operator()(const JournalRemoval &removal) const
        {
            journal.m_matches.erase(removal.match);
        }
    };
    std::visit(Apply{*this}, change);
}
