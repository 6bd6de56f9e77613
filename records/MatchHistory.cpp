#include "records/MatchHistory.h"

#include "platform/store/Journal.h"
#include "records/SheetView.h"

#include <QDateTime>

namespace {

// Every button of the menu acts half a second after its tap.
constexpr double buttonWait = 0.5;

} // namespace

void MatchHistory::openHistoryClick()
{
    btnClickSound->play();
    start(waitForopenHistoryClick());
}

void MatchHistory::historyBackClick()
{
    btnClickSound->play();
    start(waitForhistoryBackClick());
}

bool MatchHistory::goBack()
{
    if (sheetView->sheetPage->isShown())
        sheetView->sheetBackClick();
    else if (deleteScreen->isShown())
        deleteNoClick();
    else if (historyPage->isShown())
        historyBackClick();
    else
        return false;
    return true;
}

void MatchHistory::deleteYesClick()
{
    btnClickSound->play();
    start(waitFordeleteYesClick());
}

void MatchHistory::deleteNoClick()
{
    btnClickSound->play();
    start(waitFordeleteNoClick());
}

void MatchHistory::rowClick(int row)
{
    btnClickSound->play();
    start(waitForrowClick(rows_.matchAt(row)));
}

void MatchHistory::rowDeleteClick(int row)
{
    btnClickSound->play();
    start(waitForrowDeleteClick(rows_.matchAt(row)));
}

Routine MatchHistory::waitForopenHistoryClick()
{
    return after(buttonWait, &MatchHistory::openHistory);
}

Routine MatchHistory::waitForhistoryBackClick()
{
    return after(buttonWait, &MatchHistory::closeHistory);
}

Routine MatchHistory::waitFordeleteYesClick()
{
    return after(buttonWait, &MatchHistory::deleteAsked);
}

Routine MatchHistory::waitFordeleteNoClick()
{
    return after(buttonWait, &MatchHistory::keepAsked);
}

Routine MatchHistory::waitForrowClick(qint64 match)
{
    return after(buttonWait, &MatchHistory::openRow, match);
}

Routine MatchHistory::waitForrowDeleteClick(qint64 match)
{
    return after(buttonWait, &MatchHistory::askDelete, match);
}

void MatchHistory::openHistory()
{
    rows_.reload(services().journal.backend());
    historyPage->show();
    nameScreen->hide();
}

void MatchHistory::closeHistory()
{
    nameScreen->show();
    historyPage->hide();
}

void MatchHistory::openRow(qint64 match)
{
    sheetView->showMatch(match);
}

void MatchHistory::askDelete(qint64 match)
{
    const std::optional<JournalMatch> row = services().journal.backend().match(match);
    if (!row)
        return;
    asked_ = match;
    // The date and time name it: two of the longest names would not fit the question.
    const QDateTime started = QDateTime::fromString(
        row->summary.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    deleteText->setText(QStringLiteral("Delete the match of %1 from the history?")
                            .arg(started.toString(QStringLiteral("dd-MM-yyyy HH:mm"))));
    deleteScreen->show();
}

void MatchHistory::deleteAsked()
{
    const qint64 match = std::exchange(asked_, 0);
    services().journal.remove(match);
    // The list keeps its place; only the row goes.
    if (!services().journal.backend().match(match))
        rows_.removeRowOf(match);
    deleteScreen->hide();
}

void MatchHistory::keepAsked()
{
    asked_ = 0;
    deleteScreen->hide();
}
