#include "shell/BackCloses.h"

#include "platform/engine/Stage.h"
#include "platform/widgets/Button.h"

void BackCloses::created()
{
    // A key still held from the scene before is not a press on this one.
    wasHeld_ = stage().isBackHeld();
}

void BackCloses::update(double)
{
    const bool held = stage().isBackHeld();
    if (held && !wasHeld_)
        closeTopmost();
    wasHeld_ = held;
}

FrameDemand BackCloses::frameDemand() const
{
    return FrameDemand::nextFrameWhen(stage().isBackHeld() != wasHeld_);
}

void BackCloses::closeTopmost()
{
    if (topmost && topmost->isShown()) {
        topmost->hide();
        return;
    }
    stage().pressButtons(
        [this](const Button &button) { return closers.contains(button.handler()); });
}
