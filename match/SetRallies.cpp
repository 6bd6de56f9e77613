#include "match/SetRallies.h"

#include "match/MatchEvents.h"

#include <algorithm>

namespace {

Team teamOf(const JournalEntry &entry)
{
    return entry.body.value(EventFact::team).toInt() == teamNumber(Team::B) ? Team::B : Team::A;
}

} // namespace

SetRallies currentSetRallies(const std::vector<JournalEntry> &events)
{
    SetRallies rallies;
    for (const JournalEntry &event : events) {
        if (event.kind == MatchEvent::setup || event.kind == MatchEvent::setStart) {
            rallies.winners.clear();
            rallies.firstServer = event.body.value(EventFact::serve).toInt();
        } else if (event.kind == MatchEvent::servePick) {
            rallies.firstServer = event.body.value(EventFact::serve).toInt();
        } else if (event.kind == MatchEvent::nextSet) {
            rallies.winners.clear();
        } else if (event.kind == MatchEvent::point) {
            rallies.winners.push_back(teamOf(event));
        } else if ((event.kind == MatchEvent::takeBack &&
                    event.body.value(EventFact::removed).toBool()) ||
                   event.kind == MatchEvent::undo) {
            rallies = withoutLatestOf(std::move(rallies), teamOf(event));
        }
    }
    return rallies;
}

int serverAfter(const SetRallies &rallies, Team fallback)
{
    if (!rallies.winners.empty())
        return teamNumber(rallies.winners.back());
    if (rallies.firstServer == teamNumber(Team::A) || rallies.firstServer == teamNumber(Team::B))
        return rallies.firstServer;
    return teamNumber(fallback);
}

std::array<int, 2> sideOutsWon(const SetRallies &rallies)
{
    std::array<int, 2> won{0, 0};
    int serving = rallies.firstServer;
    for (const Team winner : rallies.winners) {
        if (teamNumber(winner) != serving)
            ++won[teamIndex(winner)];
        serving = teamNumber(winner);
    }
    return won;
}

SetRallies withoutLatestOf(SetRallies rallies, Team team)
{
    const auto latest = std::find(rallies.winners.rbegin(), rallies.winners.rend(), team);
    if (latest != rallies.winners.rend())
        rallies.winners.erase(std::next(latest).base());
    return rallies;
}
