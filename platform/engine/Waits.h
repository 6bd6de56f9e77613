#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/Ticks.h"

#include <cstdint>
#include <functional>

class Scheduler;

// A suspended routine's entry in the Scheduler. It lives inside the coroutine frame (the awaiter of
// a co_await), so destroying the frame unregisters it and the Scheduler never holds a dangling
// handle.
class WaitNode
{
public:
    WaitNode(const WaitNode &) = delete;
    WaitNode &operator=(const WaitNode &) = delete;

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    enum class Kind { Timed, EndOfFrame, Condition };

    explicit WaitNode(Kind kind) : kind_(kind) {}
    ~WaitNode();
    void suspend(Routine::Handle handle);

    Kind kind_;
    Ticks due_ = 0;
    std::function<bool()> condition_;

private:
    friend class Scheduler;

    Scheduler *scheduler_ = nullptr;
    Routine::Handle handle_;
    std::uint64_t frame_ = 0;
    std::uint64_t sequence_ = 0;
};

// co_await wait(seconds): resumes in the first frame whose time has reached the due time, and never
// in the frame that started it (a 0 s wait resumes in the next frame).
class Wait : public WaitNode
{
public:
    explicit Wait(double seconds) : WaitNode(Kind::Timed), seconds_(seconds) {}
    void await_suspend(Routine::Handle handle);

private:
    double seconds_;
};

// co_await waitUntil(predicate): resumes in the first later frame in which the predicate holds.
class WaitUntil : public WaitNode
{
public:
    explicit WaitUntil(std::function<bool()> predicate) : WaitNode(Kind::Condition)
    {
        condition_ = std::move(predicate);
    }
    void await_suspend(Routine::Handle handle) { suspend(handle); }
};

// co_await endOfFrame(): resumes after the current frame has been drawn.
class EndOfFrame : public WaitNode
{
public:
    EndOfFrame() : WaitNode(Kind::EndOfFrame) {}
    void await_suspend(Routine::Handle handle) { suspend(handle); }
};

inline Wait wait(double seconds)
{
    return Wait(seconds);
}
inline WaitUntil waitUntil(std::function<bool()> predicate)
{
    return WaitUntil(std::move(predicate));
}
inline EndOfFrame endOfFrame()
{
    return EndOfFrame();
}
