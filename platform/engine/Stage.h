#pragma once

#include "platform/engine/FrameDemand.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Ticks.h"
#include "platform/engine/Translations.h"
#include "platform/services/Services.h"

#include <QHash>
#include <QImage>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Behaviour;
class Button;
class HandlerWidget;
class QQuickWindow;
class ServiceReports;
class Sound;

// Owns the window, the QML engine, the frame loop and the current scene. One frame runs, always in
// this order: input, the per-frame step of every active controller, due routines, drawing,
// end-of-frame routines, removals and a requested scene load, and the store's commit.
class Stage : public QObject
{
    Q_OBJECT

public:
    using SceneCatalog = QHash<QString, QUrl>;

    Stage(Services services, SceneCatalog scenes, QSize windowSize, QObject *parent = nullptr);
    ~Stage() override;

    QQuickWindow &window() const { return *window_; }
    QQmlEngine &engine() { return engine_; }
    // The language of the texts the scenes show; English until told otherwise.
    Translations &translations() { return translations_; }
    Services &services() { return services_; }
    Scheduler &scheduler() { return scheduler_; }

    // Loads at the end of the current frame; an unknown or broken scene is logged and the current
    // one stays.
    void loadScene(const QString &name);
    // Loads outside a frame, at once: how the app and the driver start.
    bool loadSceneNow(const QString &name);
    QString sceneName() const { return sceneName_; }
    QQuickItem *sceneRoot() const { return sceneRoot_; }
    // What was wrong with the last scene's references and handler bindings.
    const QStringList &problems() const { return problems_; }

    // Moves an object out of the scene so that it survives every later load.
    void keepAlive(QQuickItem *item);
    // Takes an object out at once (hidden, its controllers stopped); it is deleted at frame end.
    void removeObject(QQuickItem *item);
    // Every live controller, scene and kept-alive, in tree order.
    QList<Behaviour *> behaviours() const;
    // The scene's root and the layer of kept-alive objects: where every live widget is found.
    QList<QQuickItem *> roots() const;
    // A canvas-sized layer above every scene, for what the platform itself draws (the desktop ads).
    // The canvas takes the size of the scene's root: portrait 1080 x 1920, or what the scene turns
    // it to.
    QQuickItem *overlayLayer() const { return overlayLayer_; }

    void runFrame(Ticks elapsed);
    void runVirtualFrames(int count);
    // Writes what has changed to the store, as each frame's end does: the journal's picture and
    // the keys, in one commit. For a change made outside a frame that must not wait for the next.
    void save();

    // When the next frame is due, from the last one: at once for an input, a report or a scene
    // just loaded; else the earliest of the routines' waits and the shown controllers' demands.
    FrameDemand nextFrameDemand() const;
    // A service reports a change (the network, an ad's callback): a frame is wanted soon.
    void requestFrame();

    // Input is delivered at the start of the next frame.
    void post(std::function<void()> input);
    void postFocus(bool hasFocus);
    void setBackHeld(bool held);
    // Held now, or pressed since the last frame began: a press and release between two frames
    // still counts for the next one.
    bool isBackHeld() const { return backHeld_ || backPressed_; }
    // A tap at the centre of every shown button that `picked` picks, as a finger's, so that a
    // covered or blocked one stays unpressed.
    void pressButtons(const std::function<bool(const Button &)> &picked);

    // The window as drawn now, 24-bit RGB.
    QImage grabScreen();
    // The portrait page as drawn now, at its own 1080 x 1920 whatever the window's size, 24-bit
    // RGB: the whole canvas, or the middle of one that its scene turned to landscape.
    QImage grabCanvas();

signals:
    // A scene's objects are made, before its controllers attach and take the screen's state.
    void sceneCreated(const QString &name);
    void sceneLoaded(const QString &name);
    // Something outside a frame wants one: the app's frame loop looks again when the next is due.
    void frameRequested();
    // The frame's work is done and its writes are committed: what watches the match looks now.
    void frameFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<ServiceReports *, 3> reportingServices();
    void layoutCanvas();
    void unloadScene();
    void attachScene(QQuickItem *root);
    void nameObjects(QQuickItem *root);
    void connectSound(Sound *sound);
    void bindHandler(HandlerWidget *widget);
    void checkReferences(Behaviour *behaviour);
    void deliverFocus(bool hasFocus);
    void pressShortcut(QKeyCombination keys);
    void releaseHiddenFocus();
    void finishFrame();
    void showSavingProblem();
    void log(const QString &line);

    Services services_;
    SceneCatalog scenes_;
    QQmlEngine engine_;
    Translations translations_{engine_};
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem *canvas_ = nullptr;
    QQuickItem *sceneLayer_ = nullptr;
    QQuickItem *keptLayer_ = nullptr;
    QQuickItem *overlayLayer_ = nullptr;
    Scheduler scheduler_;

    QPointer<QQuickItem> sceneRoot_;
    QString sceneName_;
    QString pendingScene_;
    QStringList problems_;
    std::vector<QPointer<Behaviour>> sceneBehaviours_;
    std::vector<QPointer<Behaviour>> keptBehaviours_;
    std::vector<QPointer<QQuickItem>> removals_;
    std::vector<std::function<void()>> inputs_;
    bool backHeld_ = false;
    bool backPressed_ = false;
    // What the scene's saving notices show: why the store cannot save, or nothing.
    QString savingProblem_;
    bool frameWanted_ = false;
};
