#pragma once

#include <QByteArray>

struct Scoresheet;

// The whole scoresheet as JSON, in the versioned schema of docs/SCORESHEET-JSON.md.
QByteArray scoresheetJson(const Scoresheet &sheet);

inline constexpr int scoresheetJsonVersion = 1;
