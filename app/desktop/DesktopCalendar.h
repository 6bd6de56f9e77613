#pragma once

#include "platform/services/Calendar.h"

class DesktopCalendar : public Calendar
{
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
