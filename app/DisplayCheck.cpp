#include "app/DisplayCheck.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString text;
};

QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

void holdOrStop(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, text});
        return;
    }
    std::fputs("rallymark: no display was found; to run it in a virtual one: "
               "xvfb-run -s '-screen 0 1280x1024x24' rallymark\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QGuiApplication> DisplayCheck::buildApplication(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdOrStop);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::as_const(heldMessages()))
        previous(message.type, QMessageLogContext(), message.text);
    heldMessages().clear();
    return application;
}
