#include "platform/widgets/Button.h"

void Button::setInteractable(bool interactable)
{
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    emit stateChanged();
}

void Button::setSwitchedOn(bool on)
{
    if (switchedOn_ == on)
        return;
    switchedOn_ = on;
    emit stateChanged();
}

void Button::setOutline(const QColor &colour)
{
    if (outline_ == colour)
        return;
    outline_ = colour;
    emit stateChanged();
}

void Button::setAvailability(Availability availability)
{
    const bool tappable = availability == Availability::Tappable;
    setInteractable(tappable);
    setOutline(tappable ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255));
}

void Button::tap()
{
    emit tapped();
    if (acceptsTaps())
        emit fired();
}
