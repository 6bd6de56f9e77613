#include "records/SheetView.h"

#include "platform/services/Device.h"
#include "platform/services/ShareSheet.h"
#include "platform/store/Journal.h"
#include "records/ExportName.h"
#include "records/SheetBlocks.h"
#include "state/ButtonWaits.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString extensionOf(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Pdf:
        return QStringLiteral("pdf");
    case SheetFormat::Csv:
        return QStringLiteral("csv");
    case SheetFormat::Json:
        return QStringLiteral("json");
    }
    return {};
}

} // namespace

void SheetView::showMatch(qint64 match)
{
    const JournalBackend &journal = services().journal.backend();
    if (const std::optional<JournalMatch> row = journal.match(match))
        show(scoresheetOf(*row, journal.events(match)));
}

void SheetView::openScoresheetClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &SheetView::showNewest);
}

void SheetView::sheetBackClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &SheetView::closePage);
}

void SheetView::exportPdfClick()
{
    exportClick(SheetFormat::Pdf);
}

void SheetView::exportCsvClick()
{
    exportClick(SheetFormat::Csv);
}

void SheetView::exportJsonClick()
{
    exportClick(SheetFormat::Json);
}

void SheetView::exportClick(SheetFormat format)
{
    btnClickSound->play();
    // One file at a time: a second tap while one is written is left alone.
    if (writing_.isRunning())
        return;
    start(waitForexportClick(format));
}

Routine SheetView::waitForexportClick(SheetFormat format)
{
    co_await wait(ButtonWait::scoring);
    const QString name = exportFileName(sheet_, extensionOf(format));
    sheetStatus->setText(
        QCoreApplication::translate("Scoresheet", "Saving %1").arg(isolated(name)));
    writing_ =
        exportScoresheet(sheet_, format, QDir(services().device.documentsFolder()).filePath(name));
    co_await waitUntil([this] { return writing_.isFinished(); });
    const SavedFile saved = writing_.result();
    if (!saved.isComplete()) {
        sheetStatus->setText(
            QCoreApplication::translate("Scoresheet", "Not saved: %1").arg(saved.error));
        co_return;
    }
    sheetStatus->setText(
        QCoreApplication::translate("Scoresheet", "Saved in Documents as %1").arg(isolated(name)));
    services().shareSheet.share(
        saved.path,
        QCoreApplication::translate("Scoresheet", "Scoresheet: %1 – %2")
            .arg(isolated(sheet_.teams[0].name), isolated(sheet_.teams[1].name)),
        QCoreApplication::translate("Scoresheet",
                                    "The scoresheet of the match, kept with Rallymark."));
}

void SheetView::showNewest()
{
    show(scoresheetOfActiveOrNewest(services().journal));
}

void SheetView::show(Scoresheet sheet)
{
    sheet_ = std::move(sheet);
    blocks_ = sheetBlocks(sheet_);
    emit blocksChanged();
    sheetStatus->setText(QString());
    sheetPage->show();
}

void SheetView::closePage()
{
    sheetPage->hide();
}
