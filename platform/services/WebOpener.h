#pragma once

#include <QUrl>

// Asks the system to open a web address (the browser, or the app that handles it).
class WebOpener
{
public:
    virtual ~WebOpener() = default;
    virtual void open(const QUrl &address) = 0;
};
