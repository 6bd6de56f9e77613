// Reads one command a line on standard input and answers each with one JSON line.
#include "app/AppScenes.h"
#include "tools/scene-driver/CommandLines.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <deque>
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
    // Queued: each command runs on the main thread, in the order the lines came. A command that
    // lets the event loop run (a resize waits for the platform's answer) would meet the next lines
    // there; they wait until it has answered.
    std::deque<QString> waiting;
    bool running = false;
    QObject::connect(&commands, &CommandLines::line, &driver.stage(), [&](const QString &line) {
        waiting.push_back(line);
        if (running)
            return;
        running = true;
        while (!waiting.empty()) {
            const QString next = waiting.front();
            waiting.pop_front();
            const QJsonObject answer = driver.execute(next);
            std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
                      << std::endl;
        }
        running = false;
    });
    QObject::connect(&commands, &QThread::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    commands.start();
    const int status = QCoreApplication::exec();
    commands.wait();
    return status;
}
