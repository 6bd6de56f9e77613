#include "platform/widgets/Sound.h"

Sound::Sound(QQuickItem *parent) : Widget(parent) {}

void Sound::setSource(const QUrl &source)
{
    if (source_ == source)
        return;
    source_ = source;
    emit settingsChanged();
}

void Sound::setSwitchedOn(bool on)
{
    if (switchedOn_ == on)
        return;
    switchedOn_ = on;
    emit settingsChanged();
    if (on && autoPlay_)
        play();
}

void Sound::play()
{
    if (canPlay())
        emit playRequested();
}

void Sound::stop()
{
    emit stopRequested();
}

void Sound::sceneStarted()
{
    if (autoPlay_)
        play();
}
