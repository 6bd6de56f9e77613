/*
 * Sets up a Qt application that needs no display; the member initialiser calls prepare() inside
 * application_'s own arguments, which puts the platform choice before its construction.
 */
#include "tools/scene-driver/OffscreenApplication.h"

#include <QQuickWindow>
#include <QStandardPaths>

int &OffscreenApplication::prepare(int &argc)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return argc;
}

OffscreenApplication::OffscreenApplication(int &argc, char **argv)
    : application_(prepare(argc), argv)
{
    QGuiApplication::setApplicationName(QStringLiteral("Rallymark"));
    QStandardPaths::setTestModeEnabled(true);
}
