#include "records/MatchHistory.h"

#include "platform/store/Journal.h"
#include "records/SheetView.h"
#include "state/ButtonWaits.h"

void MatchHistory::openHistoryClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::openHistory);
}

void MatchHistory::historyBackClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::closeHistory);
}

bool MatchHistory::goBack()
{
    if (sheetView->pageShows())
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
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::deleteAsked);
}

void MatchHistory::deleteNoClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::keepAsked);
}

void MatchHistory::rowClick(int row)
{
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::openRow, rows_.matchAt(row));
}

void MatchHistory::rowDeleteClick(int row)
{
    clickThen(btnClickSound, ButtonWait::menu, &MatchHistory::askDelete, rows_.matchAt(row));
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
    deleteText->setText(
        tr("Delete the match of %1 from the history?").arg(startedText(row->summary)));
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
