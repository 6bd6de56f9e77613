#include "records/MemoryCopy.h"

#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "records/ExportName.h"
#include "scoresheet/ScoresheetExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

void MemoryCopy::created()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool MemoryCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && memoryNotice && memoryNotice->isShown())
        showNotice();
    return Behaviour::eventFilter(watched, event);
}

void MemoryCopy::update(double deltaSeconds)
{
    Q_UNUSED(deltaSeconds);
    const bool kept = keptInMemoryOnly();
    if (copying_ && writing_.isFinished()) {
        copying_ = false;
        if (kept)
            showCopied(writing_.result());
    }
    if (!kept) {
        copiedEvents_.reset();
        lastCopyWhole_.reset();
        if (memoryNotice->isShown())
            memoryNotice->hide();
        return;
    }
    if (!copying_ && copyOutOfDate())
        startCopy();
}

FrameDemand MemoryCopy::frameDemand() const
{
    return FrameDemand::nextFrameWhen(copying_ || (keptInMemoryOnly() && copyOutOfDate()) ||
                                      (!keptInMemoryOnly() && memoryNotice->isShown()));
}

bool MemoryCopy::keptInMemoryOnly() const
{
    return !services().settings.savingProblem().isEmpty() && services().journal.activeMatch() != 0;
}

bool MemoryCopy::copyOutOfDate() const
{
    return copiedEvents_ != services().journal.events().size();
}

void MemoryCopy::startCopy()
{
    copiedEvents_ = services().journal.events().size();
    copying_ = true;
    const Scoresheet sheet = scoresheetOfActiveOrNewest(services().journal);
    writing_ = exportScoresheet(sheet, SheetFormat::Json,
                                QDir(services().device.documentsFolder())
                                    .filePath(exportFileName(sheet, QStringLiteral("json"))));
}

void MemoryCopy::showCopied(const SavedFile &saved)
{
    // The log says where the copy goes, and each time that changes, not at every event.
    if (saved.isComplete() != lastCopyWhole_) {
        services().log.line(
            saved.isComplete()
                ? QStringLiteral("Saving the match kept in memory only as %1")
                      .arg(QDir::toNativeSeparators(saved.path))
                : QStringLiteral("Cannot save the match kept in memory only as %1 (%2)")
                      .arg(QDir::toNativeSeparators(saved.path), saved.error));
    }
    lastCopyWhole_ = saved.isComplete();
    showNotice();
}

void MemoryCopy::showNotice()
{
    memoryNotice->setText(lastCopyWhole_.value_or(false) ? tr("Memory only; copy in Documents")
                                                         : tr("Memory only; copy not saved"));
    memoryNotice->show();
}
