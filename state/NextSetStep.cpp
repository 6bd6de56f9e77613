#include "state/NextSetStep.h"

#include "match/MatchProjection.h"
#include "match/MatchState.h"

RunningScores runningScoresOf(const MatchState &state)
{
    RunningScores scores;
    for (std::size_t place = 0; place < scores.teamA.size(); ++place) {
        scores.teamA[place] = state.runningScores[place][0];
        scores.teamB[place] = state.runningScores[place][1];
    }
    return scores;
}

// The store's match with the screen's running scores, moved on by the fold's own next set; the
// projection writes what the set change moved.
void nextSetStep(Settings &settings, const RunningScores &scores)
{
    MatchState state = withMatchKeys({}, settings);
    for (std::size_t place = 0; place < scores.teamA.size(); ++place)
        state.runningScores[place] = {scores.teamA[place], scores.teamB[place]};
    writeSetChangeKeys(settings, nextSet(std::move(state)));
}
