#include "teams/TeamRecord.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<StaffRole, const char *>, 4> roleKeys{{
    {StaffRole::headCoach, "headCoach"},
    {StaffRole::assistantCoach, "assistantCoach"},
    {StaffRole::therapist, "therapist"},
    {StaffRole::doctor, "doctor"},
}};

QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

QString roleKey(StaffRole role)
{
    for (const auto &[known, key] : roleKeys) {
        if (known == role)
            return QString::fromLatin1(key);
    }
    return {};
}

std::optional<StaffRole> roleOfKey(const QString &key)
{
    for (const auto &[role, known] : roleKeys) {
        if (key == QLatin1String(known))
            return role;
    }
    return std::nullopt;
}

QVariantMap recordOf(const SavedTeam &team)
{
    QVariantList players;
    for (const Player &player : team.players)
        players.append(QVariantMap{{"number", player.number},
                                   {"name", player.name},
                                   {"captain", player.captain},
                                   {"libero", player.libero}});
    QVariantList staff;
    for (const StaffMember &member : team.staff)
        staff.append(QVariantMap{{"role", roleKey(member.role)}, {"name", member.name}});
    return {{"name", team.name},     {"code", team.code},
            {"colour", team.colour}, {"liberoColour", team.liberoColour},
            {"players", players},    {"staff", staff}};
}

SavedTeam teamOfRecord(qint64 id, const QVariantMap &record)
{
    SavedTeam team{id,
                   textOf(record.value("name")),
                   textOf(record.value("code")),
                   textOf(record.value("colour")),
                   textOf(record.value("liberoColour")),
                   {},
                   {}};
    for (const QVariant &item : record.value("players").toList()) {
        const QVariantMap player = item.toMap();
        team.players.push_back({player.value("number").toInt(), textOf(player.value("name")),
                                player.value("captain").toBool(), player.value("libero").toBool()});
    }
    for (const QVariant &item : record.value("staff").toList()) {
        const QVariantMap member = item.toMap();
        if (const std::optional<StaffRole> role = roleOfKey(textOf(member.value("role"))))
            team.staff.push_back({*role, textOf(member.value("name"))});
    }
    return team;
}
