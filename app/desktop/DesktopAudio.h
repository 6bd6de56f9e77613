#pragma once

#include "platform/services/Audio.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// One sound effect player per sound source, made on its first play and dropped with its source.
class DesktopAudio : public QObject, public Audio
{
public:
    void play(Sound &sound) override;
    void stop(Sound &sound) override;

private:
    QSoundEffect *playerFor(Sound &sound);
    QHash<const Sound *, QSoundEffect *> players_;
};
