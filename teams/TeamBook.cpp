#include "teams/TeamBook.h"

#include "platform/services/WholeFile.h"
#include "platform/store/SavedTeams.h"
#include "platform/widgets/GraphemeCut.h"
#include "teams/RosterRules.h"
#include "teams/TeamCsv.h"
#include "teams/TeamRecord.h"
#include "teams/TextLimits.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A coach's sheet of twenty players and their staff is a few kilobytes; anything far past that
// is not one.
constexpr qint64 largestCsv = 1024 * 1024;

void cutTexts(SavedTeam &team)
{
    team.name = cutBetweenGraphemes(team.name, TextLimits::teamName);
    team.code = cutBetweenGraphemes(team.code, TextLimits::code);
    for (Player &player : team.players)
        player.name = cutBetweenGraphemes(player.name, TextLimits::personName);
    for (StaffMember &member : team.staff)
        member.name = cutBetweenGraphemes(member.name, TextLimits::personName);
}

} // namespace

std::vector<SavedTeam> TeamBook::teams() const
{
    std::vector<SavedTeam> all;
    for (const auto &[id, record] : m_store.rows())
        all.push_back(teamOfRecord(id, record));
    return all;
}

std::optional<SavedTeam> TeamBook::team(qint64 id) const
{
    const auto found = m_store.rows().find(id);
    if (found == m_store.rows().end())
        return std::nullopt;
    return teamOfRecord(id, found->second);
}

std::variant<qint64, QString> TeamBook::save(SavedTeam team)
{
    cutTexts(team);
    if (QString refusal = RosterRules::teamRefusal(team); !refusal.isEmpty())
        return refusal;
    if (!m_store.rows().contains(team.id))
        team.id = m_store.nextId();
    m_store.put(team.id, recordOf(team));
    return team.id;
}

void TeamBook::remove(qint64 id)
{
    m_store.remove(id);
}

CsvTeam TeamBook::importCsv(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("the file cannot be read")};
    if (file.size() > largestCsv)
        return {std::nullopt, QStringLiteral("the file is too big for a team")};
    CsvTeam read = teamOfCsv(file.read(largestCsv), QFileInfo(path).completeBaseName());
    if (!read.team)
        return read;
    read.team->id = 0;
    const std::variant<qint64, QString> saved = save(*read.team);
    if (const QString *refusal = std::get_if<QString>(&saved))
        return {std::nullopt, *refusal};
    read.team->id = std::get<qint64>(saved);
    return read;
}

SavedFile TeamBook::exportCsv(qint64 id, const QString &path) const
{
    const std::optional<SavedTeam> found = team(id);
    if (!found)
        return {path, 0, QStringLiteral("no team %1").arg(id)};
    return writeWholeFile(csvOfTeam(*found), path);
}
