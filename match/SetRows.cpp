#include "match/SetRows.h"

std::optional<SetRow> setRowFor(int sets, int currentSet)
{
    if (sets == 1)
        return SetRow{3, 1};
    if ((sets == 3 || sets == 5) && currentSet >= 1 && currentSet <= sets)
        return SetRow{currentSet + (5 - sets) / 2, currentSet};
    return std::nullopt;
}

std::vector<SetRow> setRowsOf(int sets)
{
    std::vector<SetRow> rows;
    for (int set = 1; set <= sets; ++set) {
        if (const std::optional<SetRow> row = setRowFor(sets, set))
            rows.push_back(*row);
    }
    return rows;
}

std::optional<int> runningScoreSet(int sets, int currentSet)
{
    const std::optional<SetRow> row = setRowFor(sets, currentSet);
    if (!row)
        return std::nullopt;
    return row->place;
}
