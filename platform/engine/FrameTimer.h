#pragma once

#include "platform/engine/Ticks.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>

class Stage;

// Drives the Stage on the wall clock, a frame only when one is due (an input, a report, the
// earliest wait of a routine, a shown controller's demand) and at most 60 a second; in between the
// UI thread sleeps. Each frame gets the measured time since the last. A speed above 1 runs the
// app's time that much faster than the wall clock, for the tests that play a match on this loop.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(Stage &stage, double speed = 1);
    ~FrameTimer() override;
    void start();

    // The app's time since start(), in ticks.
    Ticks elapsed() const;
    std::uint64_t framesRun() const { return framesRun_; }
    // When the next frame the stage asks for is due, in the app's ticks; none while it asks for
    // none.
    std::optional<Ticks> nextFrameAt() const;

private:
    void schedule();
    void tick();

    Stage &stage_;
    double speed_;
    QTimer timer_;
    QElapsedTimer clock_;
    Ticks lastFrame_ = 0;
    // When the armed timer's frame is due, in the app's ticks.
    Ticks dueAt_ = 0;
    bool inFrame_ = false;
    std::uint64_t framesRun_ = 0;
};
