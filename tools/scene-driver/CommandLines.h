#pragma once

#include <QThread>

// Reads standard input on a thread of its own, one line at a time, so that the event loop keeps
// serving sockets (the live page) while the driver waits for its next command.
class CommandLines : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

signals:
    void line(const QString &text);

protected:
    void run() override;
};
