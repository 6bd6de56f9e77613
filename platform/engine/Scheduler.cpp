/*
 * Keeps the waits in registration order and picks which to resume next. beginFrame must run first,
 * as it moves the clock and frame number the pickers compare with. Each resume loop then asks its
 * picker for one node at a time until it returns null.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Waits.h"

#include <algorithm>

void Scheduler::beginFrame(Ticks elapsed)
{
    ++frame_;
    now_ += elapsed;
    inFrame_ = true;
}

FrameDemand Scheduler::demand() const
{
    FrameDemand demand = FrameDemand::none();
    for (const WaitNode *node : nodes_) {
        const bool timed = node->kind_ == WaitNode::Kind::Timed;
        // due_ is an absolute time: due at 500 with now_ at 420 asks for a frame in 80 ticks.
        demand = demand.earliest(timed ? FrameDemand::afterTicks(node->due_ - now_)
                                       : FrameDemand::nextFrame());
    }
    return demand;
}

void Scheduler::add(WaitNode *node)
{
    node->scheduler_ = this;
    node->frame_ = frame_;
    node->sequence_ = sequence_++;
    nodes_.push_back(node);
}

void Scheduler::remove(WaitNode *node)
{
    node->scheduler_ = nullptr;
    std::erase(nodes_, node);
}

WaitNode *Scheduler::nextDueWait() const
{
    WaitNode *best = nullptr;
    for (WaitNode *node : nodes_) {
        // Skipping waits stamped with the current frame lets resumeDueWaits end even if a routine
        // waits again at once.
        if (node->frame_ >= frame_ || node->kind_ == WaitNode::Kind::EndOfFrame)
            continue;
        if (node->kind_ == WaitNode::Kind::Timed && node->due_ > now_)
            continue;
        // Called on every scan, so possibly several times a frame.
        if (node->kind_ == WaitNode::Kind::Condition && !node->condition_())
            continue;
        // Timed waits in order of due time, then of registration; conditions count as due now.
        const Ticks due = node->kind_ == WaitNode::Kind::Timed ? node->due_ : now_;
        const Ticks bestDue = best && best->kind_ == WaitNode::Kind::Timed ? best->due_ : now_;
        if (!best || due < bestDue || (due == bestDue && node->sequence_ < best->sequence_))
            best = node;
    }
    return best;
}

WaitNode *Scheduler::nextEndOfFrameWait(std::uint64_t registeredBefore) const
{
    WaitNode *best = nullptr;
    for (WaitNode *node : nodes_) {
        if (node->kind_ != WaitNode::Kind::EndOfFrame || node->sequence_ >= registeredBefore)
            continue;
        if (!best || node->sequence_ < best->sequence_)
            best = node;
    }
    return best;
}

void Scheduler::resume(WaitNode *node)
{
    // Unregistered before resuming, or the next scan could pick the same node again.
    const Routine::Handle handle = node->handle_;
    remove(node);
    handle.promise().owner->resumeRoutine(handle);
}

void Scheduler::resumeDueWaits()
{
    while (WaitNode *node = nextDueWait())
        resume(node);
}

void Scheduler::resumeEndOfFrameWaits()
{
    // With sequence_ at 12, waits added while the loop runs get 12 or more and stay for a later
    // call; those registered earlier in this frame still count.
    const std::uint64_t registeredBefore = sequence_;
    while (WaitNode *node = nextEndOfFrameWait(registeredBefore))
        resume(node);
}
