#include "tests/engine/EngineTestFixture.h"

TEST_F(EngineTest, TheEnabledStepRunsAtCreationAndEachTimeTheObjectIsShownAgain)
{
    ASSERT_GE(probe->journal.size(), 2);
    EXPECT_TRUE(probe->journal.at(0).startsWith("created@"));
    EXPECT_TRUE(probe->journal.at(1).startsWith("enabled@"));

    widget("outer")->hide();
    widget("holder")->hide();
    widget("outer")->show();
    EXPECT_EQ(probe->journal.filter("enabled").size(), 1) << "still hidden through its own flag";

    widget("holder")->show();
    EXPECT_EQ(probe->journal.filter("enabled").size(), 2);
}

TEST_F(EngineTest, PerFrameStepsAndFocusReachAControllerOnlyWhileItsObjectIsShown)
{
    stage().runVirtualFrames(3);
    EXPECT_EQ(probe->updates, 3);

    widget("outer")->hide();
    run(*driver, "focus lost");
    stage().runVirtualFrames(3);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_TRUE(probe->journal.filter("focus").isEmpty());

    widget("outer")->show();
    run(*driver, "focus gained");
    stage().runVirtualFrames(1);
    EXPECT_EQ(probe->updates, 4);
    EXPECT_EQ(probe->journal.last(), at("focus gained", frame()));
}

TEST_F(EngineTest, ASceneLoadHappensAtTheEndOfTheFrameAndOnlyKeptAliveObjectsSurviveIt)
{
    QPointer<EngineProbe> kept = controller<EngineProbe>(stage(), QStringLiteral("keptProbe"));
    QPointer<QQuickItem> oldRoot = stage().sceneRoot();
    stage().post([this] {
        probe->startEndOfFrame();
        probe->loadScene(QStringLiteral("Broken"));
    });
    stage().runVirtualFrames(1);

    const std::uint64_t loadFrame = frame();
    QStringList logged;
    for (const QJsonValue &event : driver->recorder().events())
        logged.append(event["text"].toString());
    EXPECT_TRUE(logged.contains("probe " + at("end of frame", loadFrame)))
        << "the old scene still ran its end-of-frame routines in the frame that asked for the load";
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_TRUE(probe.isNull());
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isAttached());
    EXPECT_EQ(stage().sceneName(), "Broken");

    stage().runVirtualFrames(2);
    EXPECT_EQ(kept->updates, 3) << "the kept controller goes on getting its per-frame steps";
}

TEST_F(EngineTest, AnUnknownSceneIsLoggedAndTheCurrentSceneStays)
{
    stage().loadScene(QStringLiteral("Nowhere"));
    stage().runVirtualFrames(1);
    EXPECT_EQ(stage().sceneName(), "Engine");
    EXPECT_FALSE(probe.isNull());
}

TEST_F(EngineTest, ASceneIsCreatedBeforeItsControllersTakeTheirFirstStepsAndLoadedAfter)
{
    // The new scene's controllers: how many there are and what the attached ones have done.
    const auto controllers = [this] {
        QStringList steps;
        const QList<EngineProbe *> probes = stage().sceneRoot()->findChildren<EngineProbe *>();
        for (const EngineProbe *made : probes) {
            QStringList done;
            for (const QString &step : made->journal)
                done.append(step.section(u'@', 0, 0));
            steps.append(made->isAttached() ? done.join(u',') : QStringLiteral("unattached"));
        }
        return steps.join(u' ');
    };
    QStringList seen;
    QObject::connect(&stage(), &Stage::sceneCreated, &stage(), [&](const QString &name) {
        seen.append(QStringLiteral("created %1: %2").arg(name, controllers()));
    });
    QObject::connect(&stage(), &Stage::sceneLoaded, &stage(), [&](const QString &name) {
        seen.append(QStringLiteral("loaded %1: %2").arg(name, controllers()));
    });
    stage().post([this] { probe->loadScene(QStringLiteral("Engine")); });
    stage().runVirtualFrames(1);

    EXPECT_EQ(seen, QStringList({QStringLiteral("created Engine: unattached unattached"),
                                 QStringLiteral("loaded Engine: created,enabled")}))
        << "the kept-alive probe leaves the scene when it attaches";
}
