#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "records/HistoryRows.h"

#include <QtQml/qqmlregistration.h>

class SheetView;
Q_MOC_INCLUDE("records/SheetView.h")

// The history page of the name page: every match of the journal, newest first, read a page at a
// time; a row opens the match's scoresheet, and a match is deleted after one confirmation.
class MatchHistory : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *nameScreen MEMBER nameScreen)
    Q_PROPERTY(Widget *historyPage MEMBER historyPage)
    Q_PROPERTY(Widget *deleteScreen MEMBER deleteScreen)
    Q_PROPERTY(Label *deleteText MEMBER deleteText)
    Q_PROPERTY(SheetView *sheetView MEMBER sheetView)
    // A list model (HistoryRows), given to the scene as a plain object as QML knows no model type.
    Q_PROPERTY(QObject *rows READ rows CONSTANT)

public:
    using Behaviour::Behaviour;

    QObject *rows() { return &rows_; }

    Q_INVOKABLE void openHistoryClick();
    Q_INVOKABLE void historyBackClick();
    Q_INVOKABLE void deleteYesClick();
    Q_INVOKABLE void deleteNoClick();
    // A row's own buttons, made by the list as it scrolls, name their row.
    Q_INVOKABLE void rowClick(int row);
    Q_INVOKABLE void rowDeleteClick(int row);
    // The back key: leaves the page in view (a scoresheet, the question, the history) as its own
    // No or Back does; false when none of them is up.
    bool goBack();

private:
    void openHistory();
    void closeHistory();
    void openRow(qint64 match);
    void askDelete(qint64 match);
    void deleteAsked();
    void keepAsked();

    Sound *btnClickSound = nullptr;
    Widget *nameScreen = nullptr;
    Widget *historyPage = nullptr;
    Widget *deleteScreen = nullptr;
    Label *deleteText = nullptr;
    SheetView *sheetView = nullptr;

    HistoryRows rows_{this};
    qint64 asked_ = 0;
};
