#include "tests/support/TestScenes.h"

TEST(SceneBinding, ReportsAMissingHandlerAMissingTargetAndAnUnsetReference)
{
    auto driver = driverOn(QStringLiteral("Broken"));
    const QStringList problems = driver->stage().problems();
    EXPECT_TRUE(problems.contains("misnamed: EngineProbe has no handler noSuchHandler"))
        << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.contains("untargeted: handler countClick has no target"));
    EXPECT_TRUE(problems.contains("EngineProbe.counterLabel is unset"));
    EXPECT_EQ(problems.size(), 3);
}

TEST(SceneBinding, EveryAppSceneLoadsWithAllItsReferencesAndHandlers)
{
    const Stage::SceneCatalog scenes = appScenes();
    for (auto scene = scenes.cbegin(); scene != scenes.cend(); ++scene) {
        auto driver = driverOn(scene.key());
        EXPECT_EQ(driver->stage().sceneName(), scene.key());
        EXPECT_TRUE(driver->stage().problems().isEmpty())
            << scene.key().toStdString() << ": "
            << driver->stage().problems().join('\n').toStdString();
    }
}
