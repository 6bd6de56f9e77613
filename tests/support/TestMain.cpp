// Every test process: offscreen, software-drawn, test-mode paths and a fixed locale.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)
Q_IMPORT_QML_PLUGIN(RallymarkTestPlugin)

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qputenv("TZ", QByteArrayLiteral("UTC"));
    tzset();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
