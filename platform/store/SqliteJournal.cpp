#include "platform/store/SqliteJournal.h"

#include "platform/store/SqliteDatabase.h"

#include <algorithm>
#include <map>

SqliteJournal::SqliteJournal(const std::unique_ptr<SqliteDatabase> &database) : m_database(database)
{
}

qint64 SqliteJournal::lastMatchId() const
{
    qint64 last = database() ? database()->lastMatchId() : 0;
    for (const JournalWrite &change : m_pending) {
        if (const auto *row = std::get_if<JournalMatch>(&change))
            last = std::max(last, row->id);
    }
    return last;
}

std::optional<JournalMatch> SqliteJournal::match(qint64 id) const
{
    std::optional<JournalMatch> found = database() ? database()->readMatch(id) : std::nullopt;
    for (const JournalWrite &change : m_pending) {
        if (const auto *row = std::get_if<JournalMatch>(&change); row && row->id == id)
            found = *row;
        else if (const auto *removal = std::get_if<JournalRemoval>(&change);
                 removal && removal->match == id)
            found.reset();
    }
    return found;
}

bool SqliteJournal::listChangesWaiting() const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [](const JournalWrite &change) {
        return std::holds_alternative<JournalMatch>(change) ||
               std::holds_alternative<JournalRemoval>(change);
    });
}

std::vector<JournalMatch> SqliteJournal::matches(int offset, int count) const
{
    offset = std::max(offset, 0);
    count = std::max(count, 0);
    if (!listChangesWaiting())
        return database() ? database()->readMatches(offset, count) : std::vector<JournalMatch>{};
    // Waiting writes can add or remove rows inside the page: read enough file rows to cover them.
    std::map<qint64, JournalMatch, std::greater<>> rows;
    if (database()) {
        for (JournalMatch &row :
             database()->readMatches(0, offset + count + static_cast<int>(m_pending.size())))
            rows.emplace(row.id, std::move(row));
    }
    for (const JournalWrite &change : m_pending) {
        if (const auto *row = std::get_if<JournalMatch>(&change))
            rows.insert_or_assign(row->id, *row);
        else if (const auto *removal = std::get_if<JournalRemoval>(&change))
            rows.erase(removal->match);
    }
    std::vector<JournalMatch> page;
    int index = 0;
    for (const auto &[id, row] : rows) {
        if (index++ < offset)
            continue;
        if (static_cast<int>(page.size()) == count)
            break;
        page.push_back(row);
    }
    return page;
}

qint64 SqliteJournal::matchCount() const
{
    qint64 count = database() ? database()->matchCount() : 0;
    if (!listChangesWaiting())
        return count;
    // Each match a waiting write names counts as it will be once written.
    std::map<qint64, bool> kept;
    for (const JournalWrite &change : m_pending) {
        if (const auto *row = std::get_if<JournalMatch>(&change))
            kept[row->id] = true;
        else if (const auto *removal = std::get_if<JournalRemoval>(&change))
            kept[removal->match] = false;
    }
    for (const auto &[id, stays] : kept) {
        const bool inFile = database() && database()->readMatch(id).has_value();
        count += static_cast<int>(stays) - static_cast<int>(inFile);
    }
    return count;
}

std::vector<JournalEntry> SqliteJournal::events(qint64 match) const
{
    if (match == 0)
        return {};
    std::vector<JournalEntry> found =
        database() ? database()->readEvents(match) : std::vector<JournalEntry>{};
    for (const JournalWrite &change : m_pending) {
        if (const auto *entry = std::get_if<JournalEntry>(&change); entry && entry->match == match)
            found.push_back(*entry);
        else if (const auto *removal = std::get_if<JournalRemoval>(&change);
                 removal && removal->match == match)
            found.clear();
    }
    return found;
}

std::vector<JournalEntry> SqliteJournal::waiting() const
{
    std::vector<JournalEntry> found =
        database() ? database()->readWaiting() : std::vector<JournalEntry>{};
    for (const JournalWrite &change : m_pending) {
        if (const auto *entry = std::get_if<JournalEntry>(&change); entry && entry->match == 0)
            found.push_back(*entry);
        else if (const auto *removal = std::get_if<JournalRemoval>(&change);
                 removal && removal->match == 0)
            found.clear();
    }
    return found;
}

std::optional<QVariantMap> SqliteJournal::snapshot(qint64 match) const
{
    std::optional<QVariantMap> found = database() ? database()->readSnapshot(match) : std::nullopt;
    for (const JournalWrite &change : m_pending) {
        if (const auto *kept = std::get_if<JournalSnapshot>(&change); kept && kept->match == match)
            found = kept->snapshot;
        else if (const auto *removal = std::get_if<JournalRemoval>(&change);
                 removal && removal->match == match)
            found.reset();
    }
    return found;
}

void SqliteJournal::write(const JournalWrite &change)
{
    // Only the newest picture of a match is kept, so an older one still waiting is dropped.
    if (const auto *kept = std::get_if<JournalSnapshot>(&change)) {
        std::erase_if(m_pending, [kept](const JournalWrite &waiting) {
            const auto *older = std::get_if<JournalSnapshot>(&waiting);
            return older && older->match == kept->match;
        });
    }
    m_pending.push_back(change);
}
