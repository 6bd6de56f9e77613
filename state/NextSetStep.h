#pragma once

#include <QString>

#include <array>

class Settings;
struct MatchState;

// The running score of every set as the scoring screen shows it; index 0 is set 1.
struct RunningScores
{
    std::array<QString, 5> teamA;
    std::array<QString, 5> teamB;
};

// The running scores as the state holds them.
RunningScores runningScoresOf(const MatchState &state);

// Moves the match on to its next set: keeps the running scores, clears the timeouts and the set
// score, counts the set and puts both teams back in their starting line-up.
void nextSetStep(Settings &settings, const RunningScores &scores);
