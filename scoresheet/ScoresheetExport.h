#pragma once

#include "platform/services/SavedFile.h"
#include "scoresheet/Scoresheet.h"

#include <QFuture>

#include <optional>

class Journal;

enum class SheetFormat { Pdf, Csv, Json };

// "pdf", "csv" or "json".
std::optional<SheetFormat> sheetFormatNamed(const QString &name);

// The scoresheet of the match in play, or of the newest one when none is; an empty sheet (match
// 0) when the journal holds no match.
Scoresheet scoresheetOfActiveOrNewest(const Journal &journal);

// Renders and writes the sheet on Qt's thread pool, so that no frame waits for it; the file is
// replaced whole or not at all.
QFuture<SavedFile> exportScoresheet(Scoresheet sheet, SheetFormat format, QString path);
