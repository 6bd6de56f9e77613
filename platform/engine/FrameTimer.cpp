#include "platform/engine/FrameTimer.h"

#include "platform/engine/Stage.h"

#include <cmath>

FrameTimer::FrameTimer(Stage &stage, double speed) : stage_(stage), speed_(speed)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::tick);
    connect(&stage_, &Stage::frameRequested, this, &FrameTimer::schedule);
}

FrameTimer::~FrameTimer()
{
    stage_.scheduler().setTimeSinceFrame({});
}

void FrameTimer::start()
{
    clock_.start();
    lastFrame_ = 0;
    // A wait that an input starts between frames counts from the input itself.
    stage_.scheduler().setTimeSinceFrame([this] { return elapsed() - lastFrame_; });
    schedule();
}

Ticks FrameTimer::elapsed() const
{
    const double nanoseconds = static_cast<double>(clock_.nsecsElapsed()) * speed_;
    return ticksFromNanoseconds(static_cast<std::int64_t>(nanoseconds));
}

void FrameTimer::schedule()
{
    if (inFrame_ || !clock_.isValid())
        return;
    const std::optional<Ticks> due = nextFrameAt();
    if (!due) {
        timer_.stop();
        return;
    }
    dueAt_ = *due;
    const double wallMilliseconds = secondsFromTicks(dueAt_ - elapsed()) * 1000 / speed_;
    timer_.start(static_cast<int>(std::ceil(std::max(wallMilliseconds, 0.0))));
}

std::optional<Ticks> FrameTimer::nextFrameAt() const
{
    const std::optional<Ticks> due = stage_.nextFrameDemand().ticks();
    if (!due)
        return std::nullopt;
    // Never more than 60 frames a second, as the display would show them.
    return lastFrame_ + std::max(*due, ticksPerVirtualFrame);
}

void FrameTimer::tick()
{
    const Ticks now = elapsed();
    // A timer may fire a little early; the frame waits for its moment.
    if (now < dueAt_) {
        schedule();
        return;
    }
    inFrame_ = true;
    stage_.runFrame(now - lastFrame_);
    lastFrame_ = now;
    ++framesRun_;
    inFrame_ = false;
    schedule();
}
