#include "platform/engine/Waits.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Scheduler.h"

WaitNode::~WaitNode()
{
    if (scheduler_)
        scheduler_->remove(this);
}

void WaitNode::suspend(Routine::Handle handle)
{
    handle_ = handle;
    handle.promise().owner->scheduler().add(this);
}

void Wait::await_suspend(Routine::Handle handle)
{
    due_ = handle.promise().owner->scheduler().present() + ticksFromSeconds(seconds_);
    suspend(handle);
}
