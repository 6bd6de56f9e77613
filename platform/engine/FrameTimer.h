#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class Stage;

// Drives the Stage at 60 Hz on the wall clock: each frame gets the measured time since the last.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(Stage &stage);
    void start();

private:
    void tick();

    Stage &stage_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNanoseconds_ = 0;
};
