#include "platform/widgets/Label.h"

void Label::setText(const QString &text)
{
    if (text_ == text)
        return;
    text_ = text;
    emit textChanged();
}
