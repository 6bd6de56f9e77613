#include "tests/support/TestScenes.h"

#include <QJsonDocument>

Stage::SceneCatalog testScenes()
{
    Stage::SceneCatalog scenes = appScenes();
    scenes.insert(QStringLiteral("Engine"),
                  QUrl(QStringLiteral("qrc:/RallymarkTest/EngineScene.qml")));
    scenes.insert(QStringLiteral("Ads"), QUrl(QStringLiteral("qrc:/RallymarkTest/AdsScene.qml")));
    scenes.insert(QStringLiteral("Links"),
                  QUrl(QStringLiteral("qrc:/RallymarkTest/LinksScene.qml")));
    scenes.insert(QStringLiteral("Broken"),
                  QUrl(QStringLiteral("qrc:/RallymarkTest/BrokenScene.qml")));
    return scenes;
}

std::unique_ptr<SceneDriver> driverOn(const QString &scene)
{
    auto driver = std::make_unique<SceneDriver>(SceneDriver::Options{testScenes(), scene, {}});
    run(*driver, QStringLiteral("start"));
    return driver;
}

QJsonObject run(SceneDriver &driver, const QString &command)
{
    const QJsonObject answer = driver.execute(command);
    EXPECT_TRUE(answer.value("ok").toBool())
        << command.toStdString() << " -> "
        << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
        << "\nrecorded: " << QJsonDocument(driver.recorder().events()).toJson().toStdString();
    return answer;
}
