// Reads one command a line on standard input and answers each with one JSON line.
#include "app/AppScenes.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <iostream>
#include <string>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drives the Rallymark scenes from standard input."));
    parser.addHelpOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QStringLiteral("Use the SQLite store at <path>."),
                                         QStringLiteral("path"));
    parser.addOption(storeOption);
    parser.process(QCoreApplication::arguments());

    SceneDriver driver({appScenes(), firstScene(), parser.value(storeOption)});
    std::string line;
    while (std::getline(std::cin, line)) {
        // A script saved with CRLF line ends: the CR is not part of the command.
        if (line.ends_with('\r'))
            line.pop_back();
        const QJsonObject answer = driver.execute(QString::fromUtf8(line));
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
    return 0;
}
