#include "app/AppScenes.h"

namespace {

QUrl scene(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/Rallymark/scenes/%1.qml").arg(name));
}

} // namespace

Stage::SceneCatalog appScenes()
{
    return {{QStringLiteral("Splash"), scene(QStringLiteral("Splash"))},
            {QStringLiteral("MainMenu"), scene(QStringLiteral("MainMenu"))},
            {QStringLiteral("GamePlay"), scene(QStringLiteral("GamePlay"))}};
}

QString firstScene()
{
    return QStringLiteral("Splash");
}
