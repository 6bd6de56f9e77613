// The scene driver on a store that commits every key on its own: the kill test shows with it that
// it does find torn points when a store is not written a frame at a time.
#include "app/AppScenes.h"
#include "platform/services/fakes/EventRecorder.h"
#include "platform/services/fakes/FakeLog.h"
#include "platform/store/SqliteSettings.h"
#include "tests/resilience/PerKeyCommitSettings.h"
#include "tools/scene-driver/OffscreenApplication.h"
#include "tools/scene-driver/SceneDriver.h"

#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <iostream>
#include <string>

Q_IMPORT_QML_PLUGIN(RallymarkPlugin)

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments.at(1) != u"--store") {
        std::cerr << "usage: per-key-scene-driver --store PATH" << std::endl;
        return 2;
    }

    EventRecorder recorder;
    FakeLog log(recorder);
    SqliteSettings file(arguments.at(2), log);
    PerKeyCommitSettings store(file);
    SceneDriver::Options options{appScenes(), firstScene(), {}};
    options.settings = &store;
    SceneDriver driver(std::move(options));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QJsonObject answer = driver.execute(QString::fromUtf8(line));
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
    }
    return 0;
}
