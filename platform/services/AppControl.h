#pragma once

// Ends the application.
class AppControl
{
public:
    virtual ~AppControl() = default;
    virtual void quit() = 0;
};
