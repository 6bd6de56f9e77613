#pragma once

#include <optional>
#include <vector>

// Where a set of the match is shown: its row among the five set rows of the scoring screen (a
// match uses the middle ones: row 3 for one set, rows 2 to 4 for three, all five for five), and
// its place in the match (1 for the first set), which numbers its keys and summary labels.
struct SetRow
{
    int row;
    int place;
};

// The row of set `currentSet` in a match of `sets` sets; none outside the match.
std::optional<SetRow> setRowFor(int sets, int currentSet);
// Every row of a match of `sets` sets, first set first; none for a count other than 1, 3 or 5.
std::vector<SetRow> setRowsOf(int sets);
// Which set's running score a point adds to; none outside the match.
std::optional<int> runningScoreSet(int sets, int currentSet);
