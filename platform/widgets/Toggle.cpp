#include "platform/widgets/Toggle.h"

void Toggle::setOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    emit onChanged();
}
