#include "app/AppScenes.h"

#include "state/SceneNames.h"

namespace {

QUrl sceneFile(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/Rallymark/scenes/%1.qml").arg(name));
}

} // namespace

Stage::SceneCatalog appScenes()
{
    Stage::SceneCatalog scenes;
    for (const QString &name : {SceneName::Splash, SceneName::MainMenu, SceneName::GamePlay})
        scenes.insert(name, sceneFile(name));
    return scenes;
}

QString firstScene()
{
    return SceneName::Splash;
}
