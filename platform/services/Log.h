#pragma once

#include <QString>

// The app's debug log. Lines go to the platform's log on the desktop and are recorded by the fake,
// so tests and the scene driver can read what the app wrote.
class Log
{
public:
    virtual ~Log() = default;
    virtual void line(const QString &text) = 0;
};
