#pragma once

#include "platform/services/Calendar.h"

class FakeCalendar : public Calendar
{
public:
    QDate today() const override { return date; }
    QDate date = QDate::currentDate();
};
