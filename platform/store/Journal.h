#pragma once

#include "platform/store/JournalBackend.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The match journal as the app keeps it: the match being played in this run (the active match),
// its events in order, and the latest picture of it from which it can be resumed. The events of
// the active match are held in memory as well, so that reading them costs no file access.
class Journal
{
public:
    explicit Journal(JournalBackend &backend) : m_backend(backend) {}

    JournalBackend &backend() { return m_backend; }
    const JournalBackend &backend() const { return m_backend; }

    // 0 when no match is being played.
    qint64 activeMatch() const { return m_active; }
    const std::vector<JournalEntry> &events() const { return m_events; }

    // Opens a new unfinished match, which becomes the active one.
    qint64 begin(const QVariantMap &summary);
    // Makes a kept match the active one again, with the events it has (as the caller has just
    // read them from the backend, if it has).
    void activate(qint64 match);
    void activate(qint64 match, std::vector<JournalEntry> events);
    // Appends an event to the active match, sealed to the events before it (JournalChain.h);
    // nothing without one.
    void append(const QString &kind, const QVariantMap &body);
    // Appends to a kept match, the active one or one that has ended (a signature after the
    // match), chained to its last event; false for a match the journal does not hold.
    bool appendTo(qint64 match, const QString &kind, const QVariantMap &body);
    // Appends to the active match; without one, the event waits for the next match and follows
    // its first event (what the scorer notes of a match before it opens). The waiting events are
    // kept in the store, so a restart before the match opens still has them.
    void appendOrKeepForNext(const QString &kind, const QVariantMap &body);
    // The events waiting so, in order.
    std::vector<JournalEntry> waiting() const { return m_backend.waiting(); }
    // Lets go of the waiting events of one kind, keeping the others in their order.
    void dropWaiting(const QString &kind);
    // Adds facts to the active match's summary.
    void updateSummary(const QVariantMap &facts);
    // Gives a match its final state; the active match then ends.
    void close(qint64 match, const QString &state);
    // Deletes a kept match with its events and picture, as the scorer asked from the history; the
    // match in play is never deleted. Nothing else deletes a match.
    void remove(qint64 match);
    // Journals that a match was left unfinished (an event of that kind), and closes it so.
    void abandon(qint64 match, const QString &kind, const QVariantMap &body);

    // The next entry of the scoring screen goes on with the active match (a new set, or the
    // deciding set's reload) instead of opening a new one.
    void continueOnNextEntry() { m_continues = true; }
    bool takeContinuation() { return std::exchange(m_continues, false); }

    // The newest match when it is unfinished and not the active one: the match a restart left.
    std::optional<JournalMatch> resumable() const;
    // The active match, or the newest one when none is being played; 0 when there is none.
    qint64 activeOrNewest() const;

    // What the scoring screen restores on its next entry, handed over by the set-up's resume.
    void handOverResume(const QVariantMap &screen) { m_resume = screen; }
    std::optional<QVariantMap> takeResume() { return std::exchange(m_resume, std::nullopt); }

    // What the scorer is told, once, about the store as this run found it at start (a damaged file
    // set aside, a match that cannot be resumed); taken by the page that tells it.
    void tellScorer(const QString &notice);
    QStringList takeScorerNotices() { return std::exchange(m_notices, {}); }

    // The screen in play gives a new picture of the match when it has changed (or always), or
    // nothing.
    using SnapshotSource = std::function<std::optional<QVariantMap>(bool always)>;
    void setSnapshotSource(const void *owner, SnapshotSource source);
    void clearSnapshotSource(const void *owner);
    // Called at the end of every frame, before the store's commit, so that the picture goes into
    // the same transaction as the keys and the events of that frame; `always` before a stop.
    enum class Snapshot { WhenChanged, Always };
    void keepSnapshot(Snapshot when = Snapshot::WhenChanged);

private:
    JournalBackend &m_backend;
    qint64 m_active = 0;
    std::vector<JournalEntry> m_events;
    std::optional<QVariantMap> m_resume;
    QStringList m_notices;
    bool m_continues = false;
    const void *m_sourceOwner = nullptr;
    SnapshotSource m_source;
};
