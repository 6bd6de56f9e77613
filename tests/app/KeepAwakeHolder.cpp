// A program that holds the screen through the desktop's screensaver and waits to be killed.
#include "app/desktop/DesktopKeepAwake.h"
#include "platform/services/fakes/RecordingLog.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    RecordingLog log;
    DesktopKeepAwake keepAwake(log);
    keepAwake.setHeld(true);
    return QCoreApplication::exec();
}
