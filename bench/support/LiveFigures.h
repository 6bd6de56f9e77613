#pragma once

#include <functional>
#include <vector>

// What the live benchmarks share: their sizes from the environment, the event loop run until
// something has arrived, and the percentiles they print.

// The variable's value, bounded by `most`; `fallback` when it is unset or not a positive number.
int sizeFrom(const char *variable, int fallback, int most);
// Runs the event loop until the condition holds or the time is up; whether it holds.
bool serveUntil(const std::function<bool()> &condition, int milliseconds = 10'000);
double percentile(std::vector<double> values, int percent);
