#pragma once

#include "platform/widgets/Label.h"

// The line that tells the scorer the match is not being saved, and why; hidden while saving works.
// The Stage keeps every notice of its scene up to date with the store, so no controller has to.
class SavingNotice : public Label
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Label::Label;
    // Empty: saving works.
    void showProblem(const QString &problem);
};
