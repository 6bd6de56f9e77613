#include "shell/SplashScript.h"

#include "platform/engine/Stage.h"
#include "platform/services/Log.h"
#include "platform/widgets/Sound.h"
#include "state/MatchReset.h"

void SplashScript::enabled()
{
    start(waitForPreload());
}

Routine SplashScript::waitForPreload()
{
    co_await wait(1.0);
    brought->show();
    co_await wait(1.0);
    myCompany->show();
    switchOnSplashSound();
    co_await wait(0.8);
    myLogo->show();
    co_await wait(1.8);
    develop->show();
    co_await wait(1.5);
    // No match survives a restart: the menu always starts from the defaults.
    matchReset(services().settings);
    stage().loadScene(QStringLiteral("MainMenu"));
}

void SplashScript::switchOnSplashSound()
{
    auto *sound = qobject_cast<Sound *>(object());
    if (!sound) {
        services().log.line(QStringLiteral("SplashScript: its object is not the splash sound"));
        return;
    }
    sound->setSwitchedOn(true);
}
