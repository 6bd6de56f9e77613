#include "platform/engine/Stage.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Shortcuts.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Audio.h"
#include "platform/services/FilePicker.h"
#include "platform/services/Log.h"
#include "platform/services/Network.h"
#include "platform/store/Journal.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "platform/store/SoundPreferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HandlerWidget.h"
#include "platform/widgets/PortraitPage.h"
#include "platform/widgets/SavingNotice.h"
#include "platform/widgets/Sound.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Scenes are laid out on this portrait canvas and scaled to the window with the aspect kept. A
// scene may turn it by its own size (the scoring screen in a wide window); the shared picture is
// always a portrait page of this size.
constexpr QSizeF portraitCanvas{1080, 1920};

QSizeF canvasSizeOf(const QQuickItem *root)
{
    return root && root->width() > 0 && root->height() > 0 ? root->size() : portraitCanvas;
}

template <typename T> QList<T *> objectsOfType(QObject *root)
{
    QList<T *> found;
    if (auto *self = qobject_cast<T *>(root))
        found.append(self);
    found.append(root->findChildren<T *>());
    return found;
}

bool isBackKey(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

bool isKeyEvent(const QEvent *event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// What the user does to the window; it may start a routine or change what a step reads.
bool isUserInput(const QEvent *event)
{
    return event->isInputEvent() || event->type() == QEvent::InputMethod;
}

// The canvas is scaled to the window and turned with it, its text in colours on a dark ground: the
// scene graph's default of antialiasing distance-field text by the screen's subpixels would fringe
// it, and takes the rasterizer several samples of each glyph's field a pixel (the score's large
// digits cost a sixth of a frame on a software rasterizer). Grey, unless the environment asks for
// another; the scene graph reads it once, as the first window is made.
std::unique_ptr<QQuickWindow> makeWindow()
{
    if (!qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING"))
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    return std::make_unique<QQuickWindow>();
}

} // namespace

Stage::Stage(Services services, SceneCatalog scenes, QSize windowSize, QObject *parent)
    : QObject(parent), services_(services), scenes_(std::move(scenes)), window_(makeWindow()),
      savingProblem_(services_.settings.savingProblem())
{
    // Qt 6.4 does not look for modules in the resources by itself.
    engine_.addImportPath(QStringLiteral("qrc:/"));
    window_->setTitle(QStringLiteral("Rallymark"));
    window_->setColor(QColor(0x0b, 0x14, 0x26));
    window_->resize(windowSize);
    window_->installEventFilter(this);

    canvas_ = new QQuickItem(window_->contentItem());
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    canvas_->setClip(true);
    sceneLayer_ = new QQuickItem(canvas_);
    keptLayer_ = new QQuickItem(canvas_);
    overlayLayer_ = new QQuickItem(canvas_);
    connect(window_.get(), &QWindow::widthChanged, this, &Stage::layoutCanvas);
    connect(window_.get(), &QWindow::heightChanged, this, &Stage::layoutCanvas);
    layoutCanvas();
    for (ServiceReports *service : reportingServices())
        service->onReport([this] { requestFrame(); });
}

std::array<ServiceReports *, 3> Stage::reportingServices()
{
    return {&services_.network, &services_.ads, &services_.files};
}

Stage::~Stage()
{
    services_.journal.keepSnapshot(Journal::Snapshot::Always);
    for (ServiceReports *service : reportingServices())
        service->onReport({});
    unloadScene();
    for (const QPointer<Behaviour> &behaviour : keptBehaviours_) {
        if (behaviour)
            behaviour->detach();
    }
    services_.settings.commit();
    // The items belong to the window's content item; delete them while the engine still exists.
    window_.reset();
}

void Stage::layoutCanvas()
{
    const QSizeF size = canvasSizeOf(sceneRoot_);
    for (QQuickItem *item : {canvas_, sceneLayer_, keptLayer_, overlayLayer_})
        item->setSize(size);
    const qreal scale =
        std::min(window_->width() / size.width(), window_->height() / size.height());
    canvas_->setScale(scale);
    canvas_->setPosition({(window_->width() - size.width() * scale) / 2,
                          (window_->height() - size.height() * scale) / 2});
}

void Stage::log(const QString &line)
{
    services_.log.line(line);
}

void Stage::loadScene(const QString &name)
{
    pendingScene_ = name;
}

bool Stage::loadSceneNow(const QString &name)
{
    const QUrl url = scenes_.value(name);
    if (url.isEmpty()) {
        log(QStringLiteral("Scene not found: %1").arg(name));
        return false;
    }
    QQmlComponent component(&engine_, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        log(QStringLiteral("Scene %1 cannot be loaded: %2").arg(name, component.errorString()));
        return false;
    }
    unloadScene();
    QObject *created = component.beginCreate(engine_.rootContext());
    auto *root = qobject_cast<QQuickItem *>(created);
    if (!root) {
        delete created;
        log(QStringLiteral("Scene %1 has no visual root").arg(name));
        return false;
    }
    root->setParent(sceneLayer_);
    root->setParentItem(sceneLayer_);
    component.completeCreate();
    sceneRoot_ = root;
    sceneName_ = name;
    connect(root, &QQuickItem::widthChanged, this, &Stage::layoutCanvas);
    connect(root, &QQuickItem::heightChanged, this, &Stage::layoutCanvas);
    layoutCanvas();
    emit sceneCreated(name);
    attachScene(root);
    // The new scene's controllers take their first step in the next frame.
    requestFrame();
    emit sceneLoaded(name);
    return true;
}

void Stage::unloadScene()
{
    for (const QPointer<Behaviour> &behaviour : sceneBehaviours_) {
        if (behaviour)
            behaviour->detach();
    }
    sceneBehaviours_.clear();
    delete sceneRoot_.data();
    sceneRoot_ = nullptr;
    sceneName_.clear();
}

void Stage::attachScene(QQuickItem *root)
{
    problems_.clear();
    nameObjects(root);
    for (HandlerWidget *widget : objectsOfType<HandlerWidget>(root))
        bindHandler(widget);
    const QList<Sound *> sounds = objectsOfType<Sound>(root);
    for (Sound *sound : sounds)
        connectSound(sound);

    const QList<Behaviour *> behaviours = objectsOfType<Behaviour>(root);
    for (Behaviour *behaviour : behaviours) {
        checkReferences(behaviour);
        behaviour->attach(*this);
        sceneBehaviours_.emplace_back(behaviour);
    }
    for (const QPointer<Behaviour> &behaviour : std::vector(sceneBehaviours_)) {
        if (behaviour && behaviour->isAttached())
            behaviour->created();
    }
    for (const QPointer<Behaviour> &behaviour : std::vector(sceneBehaviours_)) {
        if (behaviour && behaviour->isAttached() && behaviour->isActive())
            behaviour->enabled();
    }
    for (Sound *sound : sounds) {
        if (sound && sound->isShownInHierarchy())
            sound->sceneStarted();
    }
    for (SavingNotice *notice : objectsOfType<SavingNotice>(root))
        notice->showProblem(savingProblem_);
    for (const QString &problem : std::as_const(problems_))
        log(problem);
}

// Every sound of every scene plays through here, so that the scorer's choice silences each one.
void Stage::connectSound(Sound *sound)
{
    connect(sound, &Sound::playRequested, this, [this, sound] {
        const bool music = sound->channel() == Sound::Channel::Music;
        const SwitchKey &allowed = music ? SoundPreference::music : SoundPreference::effects;
        if (services_.preferences.isOn(allowed))
            services_.audio.play(*sound);
    });
    connect(sound, &Sound::stopRequested, this, [this, sound] { services_.audio.stop(*sound); });
}

void Stage::nameObjects(QQuickItem *root)
{
    // A widget without an objectName is known by its id in the scene, for the driver and logs.
    for (QObject *object : objectsOfType<QObject>(root)) {
        if (!object->objectName().isEmpty())
            continue;
        if (const QQmlContext *context = qmlContext(object))
            object->setObjectName(context->nameForObject(object));
    }
}

void Stage::bindHandler(HandlerWidget *widget)
{
    if (widget->handler().isEmpty())
        return;
    QObject *target = widget->target();
    const QString where = widget->objectName().isEmpty() ? widget->handler() : widget->objectName();
    if (!target) {
        problems_.append(
            QStringLiteral("%1: handler %2 has no target").arg(where, widget->handler()));
        return;
    }
    const QByteArray signature =
        QMetaObject::normalizedSignature(widget->handler().toUtf8() + "()");
    const int index = target->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        problems_.append(QStringLiteral("%1: %2 has no handler %3")
                             .arg(where, QString::fromUtf8(target->metaObject()->className()),
                                  widget->handler()));
        return;
    }
    const QMetaMethod method = target->metaObject()->method(index);
    connect(widget, &HandlerWidget::fired, target, [target, method] { method.invoke(target); });
}

void Stage::checkReferences(Behaviour *behaviour)
{
    const QMetaObject *type = behaviour->metaObject();
    const int optionalIndex = type->indexOfClassInfo("optionalReferences");
    const QStringList optional = optionalIndex < 0
                                     ? QStringList()
                                     : QString::fromUtf8(type->classInfo(optionalIndex).value())
                                           .split(u' ', Qt::SkipEmptyParts);
    for (int i = Behaviour::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!(property.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        if (property.read(behaviour).value<QObject *>() || optional.contains(property.name()))
            continue;
        problems_.append(
            QStringLiteral("%1.%2 is unset")
                .arg(QString::fromUtf8(type->className()), QString::fromUtf8(property.name())));
    }
}

void Stage::keepAlive(QQuickItem *item)
{
    item->setParent(keptLayer_);
    item->setParentItem(keptLayer_);
    for (Behaviour *behaviour : objectsOfType<Behaviour>(item)) {
        std::erase(sceneBehaviours_, behaviour);
        keptBehaviours_.emplace_back(behaviour);
    }
}

void Stage::removeObject(QQuickItem *item)
{
    for (Behaviour *behaviour : objectsOfType<Behaviour>(item)) {
        behaviour->detach();
        std::erase(sceneBehaviours_, behaviour);
        std::erase(keptBehaviours_, behaviour);
    }
    item->setVisible(false);
    item->setParentItem(nullptr);
    removals_.emplace_back(item);
}

QList<Behaviour *> Stage::behaviours() const
{
    QList<Behaviour *> all;
    for (const auto *list : {&sceneBehaviours_, &keptBehaviours_}) {
        for (const QPointer<Behaviour> &behaviour : *list) {
            if (behaviour && behaviour->isAttached())
                all.append(behaviour);
        }
    }
    return all;
}

QList<QQuickItem *> Stage::roots() const
{
    QList<QQuickItem *> roots{keptLayer_};
    if (sceneRoot_)
        roots.prepend(sceneRoot_);
    return roots;
}

void Stage::post(std::function<void()> input)
{
    inputs_.push_back(std::move(input));
    requestFrame();
}

void Stage::setBackHeld(bool held)
{
    backHeld_ = held;
    requestFrame();
}

void Stage::requestFrame()
{
    frameWanted_ = true;
    emit frameRequested();
}

FrameDemand Stage::nextFrameDemand() const
{
    if (frameWanted_ || !pendingScene_.isEmpty())
        return FrameDemand::nextFrame();
    FrameDemand demand = scheduler_.demand();
    for (const Behaviour *behaviour : behaviours()) {
        if (behaviour->isActive())
            demand = demand.earliest(behaviour->frameDemand());
    }
    return demand;
}

void Stage::postFocus(bool hasFocus)
{
    post([this, hasFocus] { deliverFocus(hasFocus); });
}

void Stage::deliverFocus(bool hasFocus)
{
    for (const QPointer<Behaviour> behaviour : behaviours()) {
        if (behaviour && behaviour->isAttached() && behaviour->isActive())
            behaviour->applicationFocus(hasFocus);
    }
}

void Stage::runFrame(Ticks elapsed)
{
    frameWanted_ = false;
    scheduler_.beginFrame(elapsed);
    for (const std::function<void()> &input : std::exchange(inputs_, {}))
        input();
    const double deltaSeconds = secondsFromTicks(elapsed);
    for (const QPointer<Behaviour> behaviour : behaviours()) {
        if (behaviour && behaviour->isAttached() && behaviour->isActive())
            behaviour->update(deltaSeconds);
    }
    scheduler_.resumeDueWaits();
    // Drawing: the window renders on its own; a capture in an end-of-frame routine draws the
    // frame as it stands now.
    scheduler_.resumeEndOfFrameWaits();
    finishFrame();
    scheduler_.endFrame();
}

void Stage::runVirtualFrames(int count)
{
    for (int i = 0; i < count; ++i)
        runFrame(ticksPerVirtualFrame);
}

void Stage::pressShortcut(QKeyCombination keys)
{
    pressButtons([keys](const Button &button) {
        const QStringList &written = button.shortcuts();
        return std::any_of(written.begin(), written.end(), [keys](const QString &shortcut) {
            return Shortcuts::matches(shortcut, keys);
        });
    });
}

void Stage::pressButtons(const std::function<bool(const Button &)> &picked)
{
    QList<QPointer<Button>> answering;
    for (QQuickItem *root : roots()) {
        for (Button *button : root->findChildren<Button *>()) {
            if (button->isShownInHierarchy() && picked(*button))
                answering.append(button);
        }
    }
    // Each press may change what is shown; a button gone by then is not pressed.
    for (const QPointer<Button> &button : std::as_const(answering)) {
        if (button && button->isShownInHierarchy())
            sendTap(*window_, button->mapToScene({button->width() / 2, button->height() / 2}));
    }
}

// Qt Quick leaves the focus on a field whose panel was hidden, and the field would go on taking
// the keys (and the on-screen keyboard stay up): a hidden item gives its focus back.
void Stage::releaseHiddenFocus()
{
    // A focus scope that gives its focus up hands it to the scope around it.
    QQuickItem *focus = window_->activeFocusItem();
    while (focus && focus != window_->contentItem() && !focus->isVisible()) {
        focus->setFocus(false);
        QQuickItem *next = window_->activeFocusItem();
        if (next == focus)
            return;
        focus = next;
    }
}

void Stage::finishFrame()
{
    backPressed_ = false;
    releaseHiddenFocus();
    for (const QPointer<QQuickItem> &item : std::exchange(removals_, {}))
        delete item.data();
    if (!pendingScene_.isEmpty())
        loadSceneNow(std::exchange(pendingScene_, {}));
    save();
    emit frameFinished();
}

void Stage::save()
{
    services_.journal.keepSnapshot();
    services_.settings.commit();
    showSavingProblem();
}

void Stage::showSavingProblem()
{
    const QString problem = services_.settings.savingProblem();
    if (problem == savingProblem_)
        return;
    savingProblem_ = problem;
    if (!sceneRoot_)
        return;
    for (SavingNotice *notice : objectsOfType<SavingNotice>(sceneRoot_))
        notice->showProblem(problem);
}

QImage Stage::grabScreen()
{
    return window_->grabWindow().convertToFormat(QImage::Format_RGB888);
}

QImage Stage::grabCanvas()
{
    // The canvas is drawn at the size that gives its portrait page (on a turned canvas, the page in
    // its middle) the page's own size, and that page is kept.
    const QSize size = portraitCanvas.toSize();
    const QRectF page = portraitPageOn(canvas_->size());
    const qreal zoom = size.width() / page.width();
    const QSize drawn = (canvas_->size() * zoom).toSize();
    // An item's grab is drawn with the window's next frame; grabbing the window draws that frame
    // now (on every render loop), so the canvas's picture is ready when it returns.
    const QSharedPointer<QQuickItemGrabResult> grab = canvas_->grabToImage(drawn);
    window_->grabWindow();
    // What the scene leaves clear shows the window's colour, as on the screen.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(window_->color());
    QPainter(&picture).drawImage(-page.topLeft() * zoom, grab ? grab->image() : QImage());
    return picture;
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_.get())
        return QObject::eventFilter(watched, event);
    if (isKeyEvent(event)) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (isBackKey(event) && !key->isAutoRepeat()) {
            backHeld_ = event->type() == QEvent::KeyPress;
            backPressed_ = backPressed_ || backHeld_;
        }
        if (const std::optional<QKeyCombination> keys = Shortcuts::pressed(*key, *window_))
            post([this, keys] { pressShortcut(*keys); });
    }
    if (isUserInput(event))
        requestFrame();
    return QObject::eventFilter(watched, event);
}
