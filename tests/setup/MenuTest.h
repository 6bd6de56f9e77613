#pragma once

#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>

// The pages of the set-up, in the order the scorer meets them.
enum class Page { Name, Toss, Choice1, Choice2, Lineup, LineupEntry };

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

    // The tap, and the menu's wait after it, so that the button's action has run.
    void press(const QString &handler)
    {
        run(*driver, "tap " + handler);
        run(*driver, "wait 0.5");
    }
    // A pick, then the page's OK, which appears the frame after the pick.
    void pickThenOk(const QString &pick, const QString &ok)
    {
        press(pick);
        frames(1);
        press(ok);
    }
    // Walks forward to the page: team 1 wins the toss and serves, team 2 takes the receive.
    void reach(Page page)
    {
        if (page >= Page::Toss)
            press("OnReadyClick");
        if (page >= Page::Choice1)
            pickThenOk("serveTeamAClick", "serveOkClick");
        if (page >= Page::Choice2)
            pickThenOk("choice1ServeClick", "choice1OkClick");
        if (page >= Page::Lineup)
            pickThenOk("choice2ReceiverClick", "choice2OkClick");
        if (page >= Page::LineupEntry)
            press("rotationYesClick");
    }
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
