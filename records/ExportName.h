#pragma once

#include <QString>

struct Scoresheet;

// The file name an exported scoresheet gets in the documents folder: the match's date and time
// and both names, with whatever a file system or a shell would trip on left out
// ("2026-12-25 1405 EAGLES - HAWKS.pdf").
QString exportFileName(const Scoresheet &sheet, const QString &extension);
// The same for a saved team's sheet: its name ("EAGLES.csv").
QString teamFileName(const QString &teamName, const QString &extension);
