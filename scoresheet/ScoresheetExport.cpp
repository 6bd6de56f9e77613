#include "scoresheet/ScoresheetExport.h"

#include "platform/services/WholeFile.h"
#include "platform/store/Journal.h"
#include "scoresheet/ScoresheetCsv.h"
#include "scoresheet/ScoresheetJson.h"
#include "scoresheet/ScoresheetPdf.h"

#include <QtConcurrent/QtConcurrentRun>

std::optional<SheetFormat> sheetFormatNamed(const QString &name)
{
    if (name == u"pdf")
        return SheetFormat::Pdf;
    if (name == u"csv")
        return SheetFormat::Csv;
    if (name == u"json")
        return SheetFormat::Json;
    return std::nullopt;
}

Scoresheet scoresheetOfActiveOrNewest(const Journal &journal)
{
    const qint64 id = journal.activeOrNewest();
    const std::optional<JournalMatch> match = journal.backend().match(id);
    if (!match)
        return {};
    return scoresheetOf(*match, journal.backend().events(id));
}

QFuture<SavedFile> exportScoresheet(Scoresheet sheet, SheetFormat format, QString path)
{
    return QtConcurrent::run([sheet = std::move(sheet), format, path = std::move(path)] {
        switch (format) {
        case SheetFormat::Pdf:
            return writeWholeFile(scoresheetPdf(sheet), path);
        case SheetFormat::Csv:
            return writeWholeFile(scoresheetCsv(sheet), path);
        case SheetFormat::Json:
            return writeWholeFile(scoresheetJson(sheet), path);
        }
        return SavedFile{path, 0, QStringLiteral("unknown format")};
    });
}
