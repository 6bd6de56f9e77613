#pragma once

#include <QByteArray>
#include <QString>

struct Scoresheet;

// One row a rally (match, set, rally, scorer, both scores after it, server, set clock, wall
// clock) after a header row; RFC 4180 quoting and line ends, UTF-8 with a byte-order mark so that
// spreadsheets read the names right.
QByteArray scoresheetCsv(const Scoresheet &sheet);

// A cell as written: quoted when it holds a quote, a comma or a line break, and led by an
// apostrophe when a spreadsheet would take it for a formula.
QString csvCell(const QString &text);
