#include "app/AppScenes.h"

Stage::SceneCatalog appScenes()
{
    return {};
}

QString firstScene()
{
    return QStringLiteral("Splash");
}
