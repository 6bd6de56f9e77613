#pragma once

#include <QStringList>

// The shared list of hard inputs (one JSON object a line, after a leading comment line): the texts
// in file order; empty when the file cannot be read.
QStringList readHardStrings(const QString &path);
