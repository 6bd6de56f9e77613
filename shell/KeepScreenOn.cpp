#include "shell/KeepScreenOn.h"

#include "platform/services/KeepAwake.h"
#include "platform/store/Preferences.h"
#include "platform/widgets/Widget.h"
#include "state/PreferenceKeys.h"

KeepScreenOn::~KeepScreenOn()
{
    hold(false);
}

void KeepScreenOn::created()
{
    keepAwake_ = &services().keepAwake;
}

void KeepScreenOn::update(double)
{
    hold(isScoring());
}

FrameDemand KeepScreenOn::frameDemand() const
{
    return FrameDemand::nextFrameWhen(isScoring() != held_);
}

void KeepScreenOn::applicationFocus(bool hasFocus)
{
    hasFocus_ = hasFocus;
    // Going to the background lets the screen go at once, before the next frame.
    if (!hasFocus)
        hold(false);
}

bool KeepScreenOn::isScoring() const
{
    return hasFocus_ && !shareScreen->isShown() &&
           services().preferences.isOn(Preference::keepScreenOn);
}

void KeepScreenOn::hold(bool held)
{
    if (keepAwake_ == nullptr || held == held_)
        return;
    held_ = held;
    keepAwake_->setHeld(held);
}
