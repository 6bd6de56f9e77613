#pragma once

#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"

// The main menu, freshly loaded as the splash leaves it, with the steps of the set-up at hand.
class MenuTest : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::MainMenu);
        matchReset(driver->settings());
    }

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
};
