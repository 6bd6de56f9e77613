#include "platform/widgets/HandlerWidget.h"

void HandlerWidget::setTarget(QObject *target)
{
    if (target_ == target)
        return;
    target_ = target;
    emit bindingChanged();
}

void HandlerWidget::setHandler(const QString &handler)
{
    if (handler_ == handler)
        return;
    handler_ = handler;
    emit bindingChanged();
}
