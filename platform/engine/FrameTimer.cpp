#include "platform/engine/FrameTimer.h"

#include "platform/engine/Stage.h"

FrameTimer::FrameTimer(Stage &stage) : stage_(stage)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000 / 60);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::tick);
}

void FrameTimer::start()
{
    clock_.start();
    lastNanoseconds_ = 0;
    timer_.start();
}

void FrameTimer::tick()
{
    const qint64 now = clock_.nsecsElapsed();
    stage_.runFrame(ticksFromNanoseconds(now - lastNanoseconds_));
    lastNanoseconds_ = now;
}
