#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Widget.h"

// The first scene's controller: four panels and the splash sound on a fixed timeline, then a fresh
// match and the main menu. Its own object is the splash sound, switched off until its moment.
class SplashScript : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Widget *brought MEMBER brought)
    Q_PROPERTY(Widget *myCompany MEMBER myCompany)
    Q_PROPERTY(Widget *myLogo MEMBER myLogo)
    Q_PROPERTY(Widget *develop MEMBER develop)

public:
    using Behaviour::Behaviour;

protected:
    void enabled() override;

private:
    Routine waitForPreload();
    void switchOnSplashSound();

    Widget *brought = nullptr;
    Widget *myCompany = nullptr;
    Widget *myLogo = nullptr;
    Widget *develop = nullptr;
};
