#pragma once

#include "teams/SavedTeam.h"

#include <optional>

// A team read from a CSV file, or why the file was refused ("line N: ..."); a refused file gives
// no team at all.
struct CsvTeam
{
    std::optional<SavedTeam> team;
    QString error;
};
