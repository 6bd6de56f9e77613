/*
 * Builds the driver's JSON answers from the journal, one for a single match with its events and
 * one for the list of matches. Both take stored rows from the journal's backend, spread the row's
 * own map into an object and then add the fixed columns, and both carry ok as true.
 */
#include "tools/scene-driver/JournalJson.h"

#include "platform/store/Journal.h"

#include <QJsonArray>

namespace {

QJsonObject matchJson(const JournalMatch &match)
{
    // The stored summary goes in first, so a summary key called id or state gives way to the row's
    // own column.
    QJsonObject fields = QJsonObject::fromVariantMap(match.summary);
    fields.insert("id", match.id);
    fields.insert("state", match.state);
    return fields;
}

} // namespace

QJsonObject journalJson(const Journal &journal)
{
    const qint64 match = journal.activeOrNewest();
    QJsonArray events;
    for (const JournalEntry &entry : journal.backend().events(match)) {
        QJsonObject event = QJsonObject::fromVariantMap(entry.body);
        event.insert("seq", entry.seq);
        event.insert("kind", entry.kind);
        event.insert("hash", QString::fromLatin1(entry.hash));
        if (entry.chainedLater)
            event.insert("chainedLater", true);
        events.append(event);
    }
    const std::optional<JournalMatch> row = journal.backend().match(match);
    return {{"ok", true},
            {"match", match},
            {"state", row ? row->state : QString()},
            {"events", events}};
}

QJsonObject matchesJson(const Journal &journal)
{
    // Read in pages, as a long history would be.
    constexpr int page = 200;
    QJsonArray matches;
    for (int offset = 0;; offset += page) {
        // A short page ends the loop: 450 matches take three reads (200, 200, 50), and exactly 200
        // take a second, empty one.
        const std::vector<JournalMatch> rows = journal.backend().matches(offset, page);
        for (const JournalMatch &row : rows)
            matches.append(matchJson(row));
        if (static_cast<int>(rows.size()) < page)
            break;
    }
    return {{"ok", true}, {"matches", matches}};
}
