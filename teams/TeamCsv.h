#pragma once

#include "teams/CsvTeam.h"

#include <QByteArray>

// A team as a coach's spreadsheet keeps it: a header row naming the columns number, name, captain
// and libero (in any order; others are passed over), then a row a player. A row whose number cell
// holds a staff role ("head coach", "assistant coach", "therapist", "doctor") names that member;
// "team", "code", "colour" and "libero colour" rows give the team's own facts.

// UTF-8 with or without a byte-order mark, cells apart by commas or semicolons (as the header row
// has them), quoted cells holding either, quotes or line breaks. A name's line breaks become
// spaces, and each text is cut to its limit between graphemes. A sheet without a "team" row takes
// fallbackName.
CsvTeam teamOfCsv(const QByteArray &bytes, const QString &fallbackName);

// The team in that form: commas, CRLF, a byte-order mark, and a cell a spreadsheet would read as
// a formula led by an apostrophe (which reading it back drops).
QByteArray csvOfTeam(const SavedTeam &team);
