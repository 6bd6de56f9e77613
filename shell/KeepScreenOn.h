#pragma once

#include "platform/engine/Behaviour.h"

class KeepAwake;
class Widget;

// Holds the screen awake while the scorer is scoring: its scene shows, the final summary does not,
// the app has the focus and the scorer wants the screen kept on. Leaving the scene (to the menu,
// or on quit) lets it go.
class KeepScreenOn : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Widget *shareScreen MEMBER shareScreen)

public:
    using Behaviour::Behaviour;
    ~KeepScreenOn() override;

protected:
    void created() override;
    void update(double deltaSeconds) override;
    // A step only when what it holds no longer matches what the screen shows.
    FrameDemand frameDemand() const override;
    void applicationFocus(bool hasFocus) override;

private:
    bool isScoring() const;
    void hold(bool held);

    Widget *shareScreen = nullptr;

    KeepAwake *keepAwake_ = nullptr;
    bool hasFocus_ = true;
    bool held_ = false;
};
