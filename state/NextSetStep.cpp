#include "state/NextSetStep.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

namespace {

// Slot 7 repeats slot 1.
void restoreStartingLineup(Settings &settings, Team team)
{
    for (int slot = 1; slot <= 6; ++slot)
        settings.setString(MatchKey::currentLineupKey(team, slot),
                           settings.getString(MatchKey::startingLineupKey(team, slot)));
    settings.setString(MatchKey::currentLineupKey(team, 7),
                       settings.getString(MatchKey::startingLineupKey(team, 1)));
}

} // namespace

void nextSetStep(Settings &settings, const RunningScores &scores)
{
    for (int set = 1; set <= 5; ++set) {
        settings.setString(MatchKey::runningScoreKey(set, Team::A), scores.teamA[set - 1]);
        settings.setString(MatchKey::runningScoreKey(set, Team::B), scores.teamB[set - 1]);
    }
    for (const Team team : {Team::A, Team::B}) {
        settings.setInt(MatchKey::timeoutKey(team, 1), 0);
        settings.setInt(MatchKey::timeoutKey(team, 2), 0);
    }
    settings.setInt(MatchKey::TeamAScore, 0);
    settings.setInt(MatchKey::TeamBScore, 0);
    settings.setInt(MatchKey::CurrentSet, settings.getInt(MatchKey::CurrentSet) + 1);
    restoreStartingLineup(settings, Team::A);
    restoreStartingLineup(settings, Team::B);
    settings.setInt(MatchKey::changingSet, 1);
}
