#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <vector>

class SceneDriver;

// What the live benchmarks share: their sizes from the environment, the event loop run until
// something has arrived, the scorer's points played frame by frame, the latencies and the
// percentiles they print.

using LiveClock = std::chrono::steady_clock;

// When a viewer or a subscriber first got one of team 1's scores.
struct LiveArrival
{
    int score;
    LiveClock::time_point at;
};

// The variable's value, bounded by `most`; `fallback` when it is unset or not a positive number.
int sizeFrom(const char *variable, int fallback, int most);
// Runs the event loop until the condition holds or the time is up; whether it holds.
bool serveUntil(const std::function<bool()> &condition, int milliseconds = 10'000);
double percentile(std::vector<double> values, int percent);

// The scoring screen of a one-set match of 999 points, which never ends.
void openEndlessSet(SceneDriver &driver);

// Points for team 1, each played frame by frame, timed, until the store holds it, then the event
// loop run until `arrived(point)`: the scorer's longest frame, and when the frame that put each
// point in the store ended.
struct PlayedPoints
{
    double longestFrameMs = 0;
    std::map<int, LiveClock::time_point> tookEffect;
};
PlayedPoints playPoints(SceneDriver &driver, int points,
                        const std::function<bool(int point)> &arrived);

// Milliseconds from the frame of each point to each arrival of it.
std::vector<double> latenciesMs(const PlayedPoints &played,
                                const std::vector<LiveArrival> &arrivals);
