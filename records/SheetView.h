#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/services/ScreenshotFiles.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "scoresheet/ScoresheetExport.h"

#include <QFuture>
#include <QVariantList>

// The scoresheet page of one match, a panel over the page that opened it (the final summary or
// the history), to which its Back returns. Its exports are written into the documents folder off
// the UI thread and then offered to the share sheet; a failure is said on the page.
class SheetView : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *sheetPage MEMBER sheetPage)
    Q_PROPERTY(Label *sheetStatus MEMBER sheetStatus)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)

public:
    using Behaviour::Behaviour;

    const QVariantList &blocks() const { return blocks_; }
    // Shows the page with the match's scoresheet.
    void showMatch(qint64 match);
    // The page is up, over the page that opened it.
    bool pageShows() const { return sheetPage->isShown(); }

    // The final summary's button: the match just played.
    Q_INVOKABLE void openScoresheetClick();
    Q_INVOKABLE void sheetBackClick();
    Q_INVOKABLE void exportPdfClick();
    Q_INVOKABLE void exportCsvClick();
    Q_INVOKABLE void exportJsonClick();

signals:
    void blocksChanged();

private:
    void showNewest();
    void closePage();
    void show(Scoresheet sheet);
    void exportClick(SheetFormat format);
    Routine waitForexportClick(SheetFormat format);

    Sound *btnClickSound = nullptr;
    Widget *sheetPage = nullptr;
    Label *sheetStatus = nullptr;

    Scoresheet sheet_;
    QVariantList blocks_;
    QFuture<SavedFile> writing_;
};
