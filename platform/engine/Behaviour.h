#pragma once

#include "platform/engine/FrameDemand.h"
#include "platform/services/Services.h"
// moc in Qt 6.4 cannot parse the standard coroutine headers; it needs none of these names.
#ifndef Q_MOC_RUN
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#endif

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <list>

class QQuickItem;
class Scheduler;
class Stage;

// The base of every screen controller: declared inside the item it serves, it gets the engine's
// hooks (created, enabled each time its object becomes shown, the per-frame step, the application
// focus) and owns the timed routines it starts. A routine ends, even mid-wait, when the object is
// hidden (itself or through a parent) or destroyed.
class Behaviour : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the screen controllers")

public:
    explicit Behaviour(QObject *parent = nullptr);
    ~Behaviour() override;

    // The item this controller is declared in.
    QQuickItem *object() const;
    // Its object is shown in the hierarchy: only then does it get per-frame steps and focus events.
    bool isActive() const;
    bool isAttached() const { return stage_ != nullptr; }

    Stage &stage() const { return *stage_; }
    Scheduler &scheduler() const;
    Services &services() const;

protected:
    virtual void created() {}
    virtual void enabled() {}
    // The base step does nothing, and marks that this controller needs no frames for it.
    virtual void update(double deltaSeconds);
    // When the per-frame step can next change something, asked after every frame while the object
    // is shown; the app runs no frame for it before then. A controller that has a step of its own
    // and does not say gets every frame.
    virtual FrameDemand frameDemand() const;
    virtual void applicationFocus(bool hasFocus) { Q_UNUSED(hasFocus); }

    // Runs the routine at once up to its first wait. An inactive object starts nothing.
    void start(Routine routine);
    void stopAllRoutines();
    std::size_t routineCount() const { return routines_.size(); }

#ifndef Q_MOC_RUN
    // The delayed action of a button: the wait, then the controller's action, read at that moment.
    // The arguments are kept by value in the routine: nothing it holds can dangle during the wait.
    template <typename Controller, typename... Parameters, typename... Arguments>
    Routine after(double seconds, void (Controller::*action)(Parameters...), Arguments... arguments)
    {
        co_await wait(seconds);
        (static_cast<Controller *>(this)->*action)(arguments...);
    }

    // A button's handler: its click sounds at once, and the routine does the button's work.
    template <typename Click> void clickThen(Click *click, Routine routine)
    {
        click->play();
        start(std::move(routine));
    }
    // The same for a routine that only waits, then calls the controller's action.
    template <typename Click, typename Controller, typename... Parameters, typename... Arguments>
    void clickThen(Click *click, double seconds, void (Controller::*action)(Parameters...),
                   Arguments... arguments)
    {
        clickThen(click, after(seconds, action, arguments...));
    }
#endif

private:
    friend class Stage;
    friend class Scheduler;

    void attach(Stage &stage);
    void detach();
    void resumeRoutine(Routine::Handle handle);
    void objectVisibilityChanged();

    Stage *stage_ = nullptr;
    bool wasActive_ = false;
    bool hasOwnStep_ = true;
    // Last member: the routines go first when the controller is destroyed.
    std::list<Routine> routines_;
};
