#pragma once

#include "teams/CsvTeam.h"
#include "teams/SavedTeam.h"

#include <optional>
#include <variant>
#include <vector>

class SavedTeams;
struct SavedFile;

// The saved teams as teams: read from the store's rows, and written back only when they keep the
// roster rules, so that a refused change leaves the store as it was.
class TeamBook
{
public:
    explicit TeamBook(SavedTeams &store) : m_store(store) {}

    // By id, the order they were added in.
    std::vector<SavedTeam> teams() const;
    std::optional<SavedTeam> team(qint64 id) const;

    // Stores the team, under a new id when its id is 0 (or names no saved team); its texts are
    // cut to their limits first. The id it was stored under, or the rule it breaks.
    std::variant<qint64, QString> save(SavedTeam team);
    void remove(qint64 id);

    // A team read from a CSV file and saved as a new one; the file's name stands for a team name
    // the sheet does not give. A file that cannot be read, or whose rows break a rule, adds
    // nothing.
    CsvTeam importCsv(const QString &path);
    // The team written to path whole, or the reason it was not.
    SavedFile exportCsv(qint64 id, const QString &path) const;

private:
    SavedTeams &m_store;
};
