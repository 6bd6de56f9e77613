#include "match/Liberos.h"

#include <algorithm>

namespace {

LiberoVerdict refused(QString reason)
{
    return {std::nullopt, std::move(reason)};
}

QString freeLibero(const TeamOfficiating &record)
{
    const auto free = std::find_if(record.liberos.begin(), record.liberos.end(),
                                   [&](const QString &libero) { return !record.isBarred(libero); });
    return free == record.liberos.end() ? QString() : *free;
}

} // namespace

QString liberoNamingRefusal(const TeamOfficiating &record, const Lineup &lineup,
                            const QString &entry, const Rules &rules)
{
    if (entry.isEmpty())
        return QStringLiteral("Type the libero's entry.");
    if (record.isLibero(entry))
        return playerSentence(QStringLiteral("%1 is already a libero."), entry);
    if (rules.liberos == 0)
        return QStringLiteral("This match has no libero.");
    if (record.liberos.size() >= rules.liberos)
        return QStringLiteral("A team names at most %1 liberos.").arg(rules.liberos);
    if (courtSlotOf(lineup, entry) != 0 || record.pairWithStarter(entry) ||
        record.pairWithSubstitute(entry))
        return playerSentence(QStringLiteral("%1 has played: a libero is named before playing."),
                              entry);
    return {};
}

bool isBackRow(int slot)
{
    return slot == 1 || slot == 5 || slot == 6;
}

LiberoVerdict liberoExchangeFor(const TeamOfficiating &record, const Lineup &lineup,
                                const QString &picked, const QString &typed)
{
    if (record.liberos.isEmpty())
        return refused(QStringLiteral("No libero was named for this team."));
    if (picked.isEmpty())
        return refused(QStringLiteral("Pick the player on court."));
    if (record.ralliesSinceLiberoExchange == 0)
        return refused(QStringLiteral("A rally must be completed between two libero exchanges."));
    const int slot = courtSlotOf(lineup, picked);
    if (slot == 0)
        return refused(playerSentence(QStringLiteral("%1 is not on court."), picked));
    if (record.libero && record.libero->libero == picked)
        return {LiberoExchange{picked, record.libero->replaced, slot, false, false}, {}};
    if (record.libero)
        return refused(playerSentence(QStringLiteral("%1 is on court: one libero plays at a time."),
                                      record.libero->libero));
    if (!isBackRow(slot))
        return refused(playerSentence(
            QStringLiteral("%1 is in the front row: a libero replaces only a back-row player."),
            picked));
    if (slot == 1 && record.serving)
        return refused(playerSentence(
            QStringLiteral("Rule 19.3.1.3: %1 is to serve, and a libero may not serve."), picked));
    const QString libero = typed.isEmpty() ? freeLibero(record) : typed;
    if (libero.isEmpty())
        return refused(QStringLiteral("No libero of this team may play now."));
    if (!record.isLibero(libero))
        return refused(playerSentence(QStringLiteral("%1 is not a libero of this team."), libero));
    if (record.isBarred(libero))
        return refused(
            playerSentence(QStringLiteral("%1 may not play again in this set."), libero));
    return {LiberoExchange{libero, picked, slot, true, false}, {}};
}

std::optional<LiberoExchange> forcedLiberoExit(const TeamOfficiating &record, const Lineup &lineup)
{
    if (!record.libero)
        return std::nullopt;
    const int slot = courtSlotOf(lineup, record.libero->libero);
    if (slot == 0 || isBackRow(slot))
        return std::nullopt;
    return LiberoExchange{record.libero->libero, record.libero->replaced, slot, false, true};
}

Lineup exchanged(Lineup lineup, const LiberoExchange &exchange)
{
    lineup[static_cast<std::size_t>(exchange.slot - 1)] =
        exchange.entering ? exchange.libero : exchange.player;
    lineup[6] = lineup[0];
    return lineup;
}

QString forcedExitNotice(const LiberoExchange &exchange)
{
    return playerSentence(QStringLiteral("%1 (libero) must leave: %2 comes back."), exchange.libero,
                          exchange.player);
}
