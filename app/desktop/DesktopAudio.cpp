#include "app/desktop/DesktopAudio.h"

#include "platform/widgets/Sound.h"

#include <QSoundEffect>

QSoundEffect *DesktopAudio::playerFor(Sound &sound)
{
    if (QSoundEffect *player = players_.value(&sound))
        return player;
    auto *player = new QSoundEffect(this);
    player->setSource(sound.source());
    players_.insert(&sound, player);
    connect(&sound, &QObject::destroyed, this, [this, key = &sound] {
        if (QSoundEffect *gone = players_.take(key))
            gone->deleteLater();
    });
    return player;
}

void DesktopAudio::play(Sound &sound)
{
    QSoundEffect *player = playerFor(sound);
    player->setLoopCount(sound.loops() ? QSoundEffect::Infinite : 1);
    player->setVolume(static_cast<float>(sound.volume()));
    player->play();
}

void DesktopAudio::stop(Sound &sound)
{
    if (QSoundEffect *player = players_.value(&sound))
        player->stop();
}
