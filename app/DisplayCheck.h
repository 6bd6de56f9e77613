#pragma once

#include <memory>

class QGuiApplication;

// Without a display Qt aborts while the application is built. For that one step the app keeps
// Qt's messages back; if the window system cannot be reached it says so in one plain line, with
// the way to run it in a virtual display, and exits with status 1. Otherwise the held messages are
// passed on as they would have been.
namespace DisplayCheck {
std::unique_ptr<QGuiApplication> buildApplication(int &argc, char **argv);
}
