#include "platform/widgets/ImageWidget.h"

void ImageWidget::setSwitchedOn(bool on)
{
    if (switchedOn_ == on)
        return;
    switchedOn_ = on;
    emit switchedOnChanged();
}
