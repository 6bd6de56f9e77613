#pragma once

#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>

// The main menu, freshly loaded as the splash leaves it, with the steps of the set-up at hand.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::MainMenu);
        matchReset(driver->settings());
    }

    QJsonObject dump(const QString &name) { return run(*driver, "dump " + name); }
    bool shown(const QString &name) { return dump(name)["shown"].toBool(); }
    QJsonValue stored(const QString &key) { return run(*driver, "get " + key)["value"]; }
    void frames(int count) { run(*driver, QStringLiteral("frames %1").arg(count)); }

    void press(const QString &handler) { tapAndWait(*driver, handler); }
    void pickThenOk(const QString &pick, const QString &ok) { ::pickThenOk(*driver, pick, ok); }
    void reach(SetUpPage page) { walkSetUpTo(*driver, page); }
    // The pages and panels whose own shown flag is set.
    QStringList shownPanels()
    {
        QStringList panels;
        for (const char *name :
             {"nameScreen", "serveScreen", "choice1Screen", "choice2Screen", "rotationScreen",
              "roatationDetails", "confirmationScreen", "internetMenu"}) {
            if (shown(name))
                panels.append(name);
        }
        return panels;
    }
    // Recorded events of one type whose field holds the value, taken from the record.
    int takeCount(const QString &type, const QString &field, const QString &value)
    {
        int count = 0;
        for (const QJsonValue &event : driver->recorder().take()) {
            if (event["type"] == type && event[field] == value)
                ++count;
        }
        return count;
    }

    std::unique_ptr<SceneDriver> driver;
};
