#include "platform/widgets/SavingNotice.h"

#include <QCoreApplication>
#include <QEvent>

SavingNotice::SavingNotice(QQuickItem *parent) : Label(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

// The store says why in English (its log's words too); the strip says it in the scorer's
// language, a reason of the store's own translated, any other (SQLite's) as it came.
void SavingNotice::showProblem(const QString &problem)
{
    problem_ = problem;
    setText(problem.isEmpty() ? QString()
                              : QCoreApplication::translate("SavingNotice", "Not saved: %1")
                                    .arg(QCoreApplication::translate(
                                        "SavingProblem", problem.toUtf8().constData())));
    setShown(!problem.isEmpty());
}

bool SavingNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !problem_.isEmpty())
        showProblem(problem_);
    return Label::eventFilter(watched, event);
}
