// Every test process: offscreen, software-drawn, test-mode paths and a fixed locale.
#include "tools/scene-driver/OffscreenApplication.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)
Q_IMPORT_QML_PLUGIN(RallymarkTestPlugin)

int main(int argc, char *argv[])
{
    qputenv("TZ", QByteArrayLiteral("UTC"));
    tzset();
    OffscreenApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
