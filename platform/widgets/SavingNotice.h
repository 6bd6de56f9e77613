#pragma once

#include "platform/widgets/Label.h"

// The line that tells the scorer the match is not being saved, and why; hidden while saving works.
// The Stage keeps every notice of its scene up to date with the store, so no controller has to; a
// language chosen while it shows rewrites it at once.
class SavingNotice : public Label
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SavingNotice(QQuickItem *parent = nullptr);
    // Empty: saving works.
    void showProblem(const QString &problem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString problem_;
};
