#pragma once

#include <QDate>
#include <QDateTime>

// The device's local date and time; injected so that controllers never read the system clock.
class Calendar
{
public:
    virtual ~Calendar() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};
