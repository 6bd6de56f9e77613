#include "platform/store/Journal.h"

#include "platform/store/JournalChain.h"

#include <algorithm>

qint64 Journal::begin(const QVariantMap &summary)
{
    m_active = m_backend.lastMatchId() + 1;
    m_events.clear();
    m_backend.write(JournalMatch{m_active, JournalState::unfinished, summary});
    return m_active;
}

void Journal::activate(qint64 match)
{
    activate(match, m_backend.events(match));
}

void Journal::activate(qint64 match, std::vector<JournalEntry> events)
{
    m_active = match;
    m_events = std::move(events);
}

void Journal::append(const QString &kind, const QVariantMap &body)
{
    if (m_active == 0)
        return;
    const int seq = m_events.empty() ? 1 : m_events.back().seq + 1;
    JournalEntry entry{m_active, seq, kind, body};
    entry.hash =
        JournalChain::hashAfter(m_events.empty() ? QByteArray() : m_events.back().hash, entry);
    m_events.push_back(std::move(entry));
    m_backend.write(m_events.back());
    if (seq == 1) {
        const std::vector<JournalEntry> noted = waiting();
        if (noted.empty())
            return;
        for (const JournalEntry &entry : noted)
            append(entry.kind, entry.body);
        // In the same commit as the match's events, so a kill leaves them in one place or the
        // other.
        m_backend.write(JournalRemoval{0});
    }
}

bool Journal::appendTo(qint64 match, const QString &kind, const QVariantMap &body)
{
    if (match != 0 && match == m_active) {
        append(kind, body);
        return true;
    }
    const std::vector<JournalEntry> kept = m_backend.events(match);
    if (match == 0 || kept.empty())
        return false;
    JournalEntry entry{match, kept.back().seq + 1, kind, body};
    entry.hash = JournalChain::hashAfter(kept.back().hash, entry);
    m_backend.write(entry);
    return true;
}

void Journal::appendOrKeepForNext(const QString &kind, const QVariantMap &body)
{
    if (m_active == 0) {
        const std::vector<JournalEntry> noted = waiting();
        m_backend.write(JournalEntry{0, noted.empty() ? 1 : noted.back().seq + 1, kind, body});
    } else
        append(kind, body);
}

void Journal::dropWaiting(const QString &kind)
{
    const std::vector<JournalEntry> noted = waiting();
    if (std::none_of(noted.begin(), noted.end(),
                     [&](const JournalEntry &entry) { return entry.kind == kind; }))
        return;
    m_backend.write(JournalRemoval{0});
    int seq = 0;
    for (JournalEntry entry : noted) {
        if (entry.kind == kind)
            continue;
        entry.seq = ++seq;
        m_backend.write(entry);
    }
}

void Journal::updateSummary(const QVariantMap &facts)
{
    std::optional<JournalMatch> row = m_backend.match(m_active);
    if (!row)
        return;
    for (auto it = facts.begin(); it != facts.end(); ++it)
        row->summary.insert(it.key(), it.value());
    m_backend.write(*row);
}

void Journal::close(qint64 match, const QString &state)
{
    if (std::optional<JournalMatch> row = m_backend.match(match)) {
        row->state = state;
        m_backend.write(*row);
    }
    if (match == m_active) {
        m_active = 0;
        m_events.clear();
    }
}

void Journal::remove(qint64 match)
{
    if (match != m_active && m_backend.match(match))
        m_backend.write(JournalRemoval{match});
}

qint64 Journal::activeOrNewest() const
{
    if (m_active != 0)
        return m_active;
    const std::vector<JournalMatch> newest = m_backend.matches(0, 1);
    return newest.empty() ? 0 : newest.front().id;
}

std::optional<JournalMatch> Journal::resumable() const
{
    const std::vector<JournalMatch> newest = m_backend.matches(0, 1);
    if (newest.empty() || newest.front().state != JournalState::unfinished ||
        newest.front().id == m_active)
        return std::nullopt;
    return newest.front();
}

void Journal::setSnapshotSource(const void *owner, SnapshotSource source)
{
    m_sourceOwner = owner;
    m_source = std::move(source);
}

void Journal::clearSnapshotSource(const void *owner)
{
    if (owner != m_sourceOwner)
        return;
    m_sourceOwner = nullptr;
    m_source = nullptr;
}

void Journal::keepSnapshot(Snapshot when)
{
    if (m_active == 0 || !m_source)
        return;
    if (std::optional<QVariantMap> snapshot = m_source(when == Snapshot::Always))
        m_backend.write(JournalSnapshot{m_active, std::move(*snapshot)});
}

void Journal::abandon(qint64 match, const QString &kind, const QVariantMap &body)
{
    if (match != m_active)
        activate(match);
    append(kind, body);
    close(match, JournalState::abandoned);
}

void Journal::tellScorer(const QString &notice)
{
    if (!notice.isEmpty())
        m_notices.append(notice);
}
