#include "shell/MusicPlayer.h"

#include "platform/engine/Stage.h"

QPointer<MusicPlayer> MusicPlayer::instance;

void MusicPlayer::created()
{
    if (instance) {
        stage().removeObject(object());
        return;
    }
    instance = this;
    stage().keepAlive(object());
}
