#pragma once

#include "platform/services/Calendar.h"

class FakeCalendar : public Calendar
{
public:
    QDate today() const override { return date; }
    // Noon of the fake's date, so that journaled times are the same in every run.
    QDateTime now() const override { return QDateTime(date, QTime(12, 0)); }
    QDate date = QDate::currentDate();
};
