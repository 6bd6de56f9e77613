#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>

class Sound;

// Keeps the background music playing across scene loads: the first keeper outlives every scene,
// and a copy that comes with a later load of its scene takes its whole object away at once. The
// music stops as soon as the scorer turns it off, and starts again when they turn it on.
class MusicPlayer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *music MEMBER music)

public:
    using Behaviour::Behaviour;

    // The keeper that was created first; null until then, and again once it is gone.
    static MusicPlayer *keeper() { return instance; }

protected:
    void created() override;
    void update(double deltaSeconds) override;
    // A step only when the scorer's choice differs from what plays.
    FrameDemand frameDemand() const override;

private:
    bool isWanted() const;

    static QPointer<MusicPlayer> instance;

    Sound *music = nullptr;

    // What the keeper last let play: the music's own start follows the choice as it was then.
    bool playing_ = false;
};
