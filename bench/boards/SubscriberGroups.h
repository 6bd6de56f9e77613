#pragma once

#include "bench/support/LiveFigures.h"

#include <QProcess>

#include <map>
#include <memory>
#include <vector>

// The board's subscribers, spread over child processes of this program: libmosquitto waits on
// select(), which takes no descriptor past 1024, and each connection holds three, so one process
// holds at most `perProcess` of them.
class SubscriberGroups
{
public:
    static constexpr int perProcess = 200;
    // The argument that makes this program a group of `count` subscribers to the port.
    static constexpr char childArgument[] = "--subscribe";

    SubscriberGroups(quint16 port, int count);
    ~SubscriberGroups();

    int arrivalsOf(int score) const;
    const std::vector<LiveArrival> &arrivals() const { return arrivals_; }

private:
    void read(QProcess &group);

    std::vector<std::unique_ptr<QProcess>> groups_;
    std::vector<LiveArrival> arrivals_;
    std::map<int, int> arrivalsByScore_;
};
