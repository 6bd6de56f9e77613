#pragma once

#include <QDate>

// The device's local date; injected so that controllers never read the system clock.
class Calendar
{
public:
    virtual ~Calendar() = default;
    virtual QDate today() const = 0;
};
