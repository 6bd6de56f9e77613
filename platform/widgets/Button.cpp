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

namespace {

QColor outlineFor(bool tappable)
{
    return tappable ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
}

} // namespace

void Button::setAvailability(Availability availability)
{
    const bool tappable = availability == Availability::Tappable;
    setInteractable(tappable);
    setOutline(outlineFor(tappable));
}

bool Button::hasAvailability(Availability availability) const
{
    const bool tappable = availability == Availability::Tappable;
    return interactable_ == tappable && outline_ == outlineFor(tappable);
}

void Button::tap()
{
    emit tapped();
    if (acceptsTaps())
        emit fired();
}
