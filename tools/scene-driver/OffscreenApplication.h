#pragma once

#include <QGuiApplication>

// Qt as the scene driver, the tests and the benchmarks run it: offscreen, drawn in software, with
// test-mode paths so that nothing touches the user's own files.
class OffscreenApplication
{
public:
    OffscreenApplication(int &argc, char **argv);

private:
    // Runs before the application object exists, as the platform and the renderer must be chosen.
    static int &prepare(int &argc);

    QGuiApplication application_;
};
