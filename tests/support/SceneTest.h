#pragma once

#include "platform/store/Settings.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>

// Where a test that drives the real scenes starts: a scene driver with its recording fakes, and
// the looks, taps and counts the tests make through it. A fixture's SetUp makes the driver, with
// driverOn(scene) when it starts on a scene, with makeDriver when it opens its first scene itself.
class SceneTest : public ::testing::Test
{
protected:
    // The driver on the test catalog, on an in-memory store or the store file given, not yet
    // started.
    void makeDriver(const QString &firstScene, const QString &storePath = {})
    {
        driver = std::make_unique<SceneDriver>(
            SceneDriver::Options{testScenes(), firstScene, storePath});
    }

    Settings &settings() { return driver->settings(); }
    QJsonValue stored(const QString &key) { return run(*driver, "get " + key)["value"]; }

    QJsonObject dump(const QString &name) { return run(*driver, "dump " + name); }
    QString text(const QString &name) { return dump(name)["text"].toString(); }
    bool visible(const QString &name) { return dump(name)["visible"].toBool(); }
    bool shown(const QString &name) { return dump(name)["shown"].toBool(); }

    void frames(int count) { run(*driver, QStringLiteral("frames %1").arg(count)); }
    // The tap, and the wait after it in which the button's delayed action runs.
    void tapAndWait(const QString &button, const QString &seconds = "0.5")
    {
        ::tapAndWait(*driver, button, seconds);
    }

    // How many of the events recorded so far match (see countEvents).
    int recorded(const QJsonObject &fields, const QString &field = {}, const QString &start = {})
    {
        return countEvents(driver->recorder().events(), fields, field, start);
    }
    // How many of the events recorded since the last take match; they are taken.
    int takeRecorded(const QJsonObject &fields)
    {
        return countEvents(driver->recorder().take(), fields);
    }

    // The driver closes its store before the fixture's own members go, such as a temporary folder
    // that holds the store's file.
    void TearDown() override { driver.reset(); }

    std::unique_ptr<SceneDriver> driver;
};
