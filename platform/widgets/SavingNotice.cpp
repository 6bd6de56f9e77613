#include "platform/widgets/SavingNotice.h"

void SavingNotice::showProblem(const QString &problem)
{
    setText(problem.isEmpty() ? QString() : QStringLiteral("Not saved: ") + problem);
    setShown(!problem.isEmpty());
}
