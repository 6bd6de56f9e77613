// Reads one command a line on standard input and answers each with one JSON line.
#include "app/AppScenes.h"
#include "tools/scene-driver/CommandLines.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <iostream>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Drives the Rallymark scenes from standard input."));
    parser.addHelpOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QStringLiteral("Use the SQLite store at <path>."),
                                         QStringLiteral("path"));
    parser.addOption(storeOption);
    parser.process(QCoreApplication::arguments());

    SceneDriver driver({appScenes(), firstScene(), parser.value(storeOption)});
    CommandLines commands;
    // Queued: each command runs on the main thread, in the order the lines came.
    QObject::connect(
        &commands, &CommandLines::line, &driver.stage(), [&driver](const QString &line) {
            const QJsonObject answer = driver.execute(line);
            std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
                      << std::endl;
        });
    QObject::connect(&commands, &QThread::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    commands.start();
    const int status = QCoreApplication::exec();
    commands.wait();
    return status;
}
