#include "platform/engine/Behaviour.h"

#include "platform/engine/Stage.h"
#include "platform/widgets/PortraitPage.h"

#include <QQuickItem>

#include <algorithm>

Behaviour::Behaviour(QObject *parent) : QObject(parent) {}

Behaviour::~Behaviour() = default;

QQuickItem *Behaviour::object() const
{
    auto *item = qobject_cast<QQuickItem *>(parent());
    // A panel's portrait page only lays out what the panel holds: a controller declared in the
    // panel is the panel's.
    if (auto *page = qobject_cast<PortraitPage *>(item))
        return page->parentItem();
    return item;
}

bool Behaviour::isActive() const
{
    const QQuickItem *item = object();
    return item && item->isVisible();
}

Scheduler &Behaviour::scheduler() const
{
    return stage_->scheduler();
}

Services &Behaviour::services() const
{
    return stage_->services();
}

FrameDemand Behaviour::frameDemand() const
{
    return FrameDemand::nextFrameWhen(hasOwnStep_);
}

void Behaviour::update(double)
{
    hasOwnStep_ = false;
}

void Behaviour::attach(Stage &stage)
{
    stage_ = &stage;
    wasActive_ = isActive();
    if (QQuickItem *item = object())
        connect(item, &QQuickItem::visibleChanged, this, &Behaviour::objectVisibilityChanged);
}

void Behaviour::detach()
{
    if (QQuickItem *item = object())
        disconnect(item, nullptr, this, nullptr);
    stopAllRoutines();
    stage_ = nullptr;
}

void Behaviour::objectVisibilityChanged()
{
    const bool active = isActive();
    if (active == wasActive_)
        return;
    wasActive_ = active;
    if (!active) {
        stopAllRoutines();
        return;
    }
    enabled();
}

void Behaviour::start(Routine routine)
{
    if (!stage_ || !isActive())
        return;
    routines_.push_back(std::move(routine));
    const Routine::Handle handle = routines_.back().handle();
    handle.promise().owner = this;
    resumeRoutine(handle);
    // Started between frames (a screen reader pressed a button): the frame loop looks at its wait.
    if (!scheduler().isInFrame())
        stage_->requestFrame();
}

void Behaviour::resumeRoutine(Routine::Handle handle)
{
    auto &promise = handle.promise();
    promise.running = true;
    handle.resume();
    promise.running = false;
    if (!handle.done() && !promise.cancelled)
        return;
    routines_.remove_if([handle](const Routine &routine) { return routine.handle() == handle; });
}

void Behaviour::stopAllRoutines()
{
    // A routine that is running now (it hid its own object) ends at its next suspension point;
    // the others end at once, and their waits unregister as their frames are destroyed.
    for (Routine &routine : routines_)
        routine.handle().promise().cancelled = true;
    routines_.remove_if([](const Routine &routine) { return !routine.handle().promise().running; });
}
