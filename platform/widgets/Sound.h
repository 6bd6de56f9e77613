#pragma once

#include "platform/widgets/Widget.h"

#include <QUrl>

// A sound source on a scene object. It plays when asked (click sounds) or, with autoPlay, when it
// is switched on or its scene starts (the splash sound, the music). A source that is switched off
// or not shown in the hierarchy stays silent. Its channel says which of the scorer's preferences
// lets it play: the music's, or that of every other sound.
class Sound : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY settingsChanged)
    Q_PROPERTY(bool switchedOn READ isSwitchedOn WRITE setSwitchedOn NOTIFY settingsChanged)
    Q_PROPERTY(bool autoPlay MEMBER autoPlay_ NOTIFY settingsChanged)
    Q_PROPERTY(bool loops MEMBER loops_ NOTIFY settingsChanged)
    Q_PROPERTY(double volume MEMBER volume_ NOTIFY settingsChanged)
    Q_PROPERTY(Channel channel MEMBER channel_ NOTIFY settingsChanged)

public:
    enum class Channel { Effect, Music };
    Q_ENUM(Channel)

    explicit Sound(QQuickItem *parent = nullptr);
    QUrl source() const { return source_; }
    void setSource(const QUrl &source);
    bool isSwitchedOn() const { return switchedOn_; }
    void setSwitchedOn(bool on);
    bool autoPlay() const { return autoPlay_; }
    bool loops() const { return loops_; }
    double volume() const { return volume_; }
    Channel channel() const { return channel_; }
    QString kind() const override { return QStringLiteral("sound"); }

    Q_INVOKABLE void play();
    // Ends what it plays now; a later play starts it again.
    void stop();
    // The Stage calls this once the sound's scene has been created.
    void sceneStarted();

signals:
    void settingsChanged();
    void playRequested();
    void stopRequested();

private:
    bool canPlay() const { return switchedOn_ && isShownInHierarchy(); }

    QUrl source_;
    bool switchedOn_ = true;
    bool autoPlay_ = false;
    bool loops_ = false;
    double volume_ = 1.0;
    Channel channel_ = Channel::Effect;
};
