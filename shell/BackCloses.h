#pragma once

#include "platform/engine/Behaviour.h"

#include <QStringList>

class Widget;

// The back key (Escape on a desktop) closes what lies on top, as a phone's back does: the widget
// shown over every panel first, else the topmost panel, through a tap on its own closing button,
// so its sound, wait and handler are the button's. A covered button is not reached, so only the
// panel on top closes, and the screen beneath always stays.
class BackCloses : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Shown over every panel (the keys' help); the back key hides it first.
    Q_PROPERTY(Widget *topmost MEMBER topmost)
    // The handlers of the buttons that close a panel, as the scene binds them.
    Q_PROPERTY(QStringList closers MEMBER closers)

public:
    using Behaviour::Behaviour;

protected:
    void created() override;
    void update(double deltaSeconds) override;
    // A step only when the back key went down or up since the last one.
    FrameDemand frameDemand() const override;

private:
    void closeTopmost();

    Widget *topmost = nullptr;
    QStringList closers;

    // Each press closes one thing, however long the key is held.
    bool wasHeld_ = false;
};
