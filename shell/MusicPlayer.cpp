#include "shell/MusicPlayer.h"

#include "platform/engine/Stage.h"
#include "platform/store/Preferences.h"
#include "platform/widgets/Sound.h"
#include "state/PreferenceKeys.h"

QPointer<MusicPlayer> MusicPlayer::instance;

void MusicPlayer::created()
{
    if (instance) {
        stage().removeObject(object());
        return;
    }
    instance = this;
    stage().keepAlive(object());
    // The music starts with its scene, if the scorer wants it.
    playing_ = isWanted();
}

void MusicPlayer::update(double)
{
    if (isWanted() == playing_)
        return;
    playing_ = isWanted();
    if (playing_)
        music->play();
    else
        music->stop();
}

FrameDemand MusicPlayer::frameDemand() const
{
    return FrameDemand::nextFrameWhen(isWanted() != playing_);
}

bool MusicPlayer::isWanted() const
{
    return services().preferences.isOn(Preference::music);
}
