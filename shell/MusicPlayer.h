#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

// Keeps the background music playing across scene loads: the first keeper outlives every scene,
// and a copy that comes with a later load of its scene takes its whole object away at once.
class MusicPlayer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    // The keeper that was created first; empty until then, and again once it is gone.
    static QPointer<MusicPlayer> instance;

protected:
    void created() override;
};
