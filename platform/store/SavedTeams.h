#pragma once

#include <QVariantMap>

#include <array>
#include <map>
#include <optional>
#include <vector>

// Each saved team as the store keeps it: a map of plain values under its id. The store knows
// nothing of rosters; the teams' own layer reads and writes the maps.
using TeamRows = std::map<qint64, QVariantMap>;

// A change on its way to the file: a team put whole, or (no body) removed.
struct TeamWrite
{
    qint64 id = 0;
    std::optional<QVariantMap> body;
};

// The scorer's saved teams, apart from the match keys so that a match reset leaves them. A write
// is visible to the next read at once.
class SavedTeams
{
public:
    virtual ~SavedTeams() = default;

    virtual const TeamRows &rows() const = 0;
    virtual void put(qint64 id, const QVariantMap &body) = 0;
    virtual void remove(qint64 id) = 0;

    // One past the highest id held.
    qint64 nextId() const { return rows().empty() ? 1 : rows().rbegin()->first + 1; }

    // The saved team the set-up put into a side's name field (team 0: none) and the name it put
    // there: the match opened next is tied to it while that side's name is still the same. Kept
    // for this run only; a name typed by hand is no pick.
    struct Pick
    {
        qint64 team = 0;
        QString name;
    };
    void pick(int side, Pick picked) { m_picks[side == 2 ? 1 : 0] = std::move(picked); }
    Pick picked(int side) const { return m_picks[side == 2 ? 1 : 0]; }
    void clearPicks() { m_picks = {}; }

private:
    std::array<Pick, 2> m_picks;
};

// Saved teams held in memory only: those of tests and the driver, and the read cache of the
// SQLite store's.
class MemorySavedTeams : public SavedTeams
{
public:
    const TeamRows &rows() const override { return m_rows; }
    void put(qint64 id, const QVariantMap &body) override { m_rows.insert_or_assign(id, body); }
    void remove(qint64 id) override { m_rows.erase(id); }

    void replaceAll(TeamRows rows) { m_rows = std::move(rows); }

private:
    TeamRows m_rows;
};

// The saved teams in the store's SQLite file. Reads come from memory; writes wait, in order, for
// the store's next commit, which stores them in the same transaction as the settings.
class SqliteSavedTeams : public SavedTeams
{
public:
    const TeamRows &rows() const override { return m_cache.rows(); }
    void put(qint64 id, const QVariantMap &body) override;
    void remove(qint64 id) override;

    // For the store: what the file held at open, and what waits for the commit.
    void load(TeamRows rows) { m_cache.replaceAll(std::move(rows)); }
    const std::vector<TeamWrite> &pending() const { return m_pending; }
    void committed() { m_pending.clear(); }

private:
    MemorySavedTeams m_cache;
    std::vector<TeamWrite> m_pending;
};
