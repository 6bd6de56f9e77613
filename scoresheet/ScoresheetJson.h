#pragma once

#include <QByteArray>
#include <QByteArrayView>

struct Scoresheet;

// The whole scoresheet as JSON, in the versioned schema of docs/SCORESHEET-JSON.md.
QByteArray scoresheetJson(const Scoresheet &sheet);

inline constexpr int scoresheetJsonVersion = 2;

// The document's last member, `events`, begins and ends so: one event a line between.
inline constexpr QByteArrayView sheetEventsStart = ",\n    \"events\": [\n";
inline constexpr QByteArrayView sheetEventsEnd = "\n}\n";
