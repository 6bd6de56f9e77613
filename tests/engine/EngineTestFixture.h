#pragma once

#include "tests/scenes/EngineProbe.h"
#include "tests/support/SceneTest.h"

#include <QPointer>

// The engine test scene, loaded, with its probe controller at hand.
class EngineTest : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(QStringLiteral("Engine"));
        probe = controller<EngineProbe>(stage(), QStringLiteral("probe"));
        ASSERT_TRUE(probe);
    }

    Stage &stage() { return driver->stage(); }
    std::uint64_t frame() { return stage().scheduler().frame(); }
    QString at(const QString &what, std::uint64_t frameNumber) const
    {
        return QStringLiteral("%1@%2").arg(what).arg(frameNumber);
    }
    Widget *widget(const QString &objectName)
    {
        return stage().sceneRoot()->findChild<Widget *>(objectName);
    }

    QPointer<EngineProbe> probe;
};
