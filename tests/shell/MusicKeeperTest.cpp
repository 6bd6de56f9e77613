/*
 * Plays the app through the scene driver to check that a single MusicPlayer survives scene loads
 * and ends with the driver. The first test compares the keeper and the recorded scene, sound and
 * sound-stop events across menu reloads; the second asks for the keeper once the driver has gone.
 */
#include "shell/MusicPlayer.h"
#include "state/SceneNames.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>

namespace {

int musicKeepers(Stage &stage)
{
    int keepers = 0;
    for (Behaviour *behaviour : stage.behaviours())
        keepers += qobject_cast<MusicPlayer *>(behaviour) ? 1 : 0;
    return keepers;
}

} // namespace

TEST(MusicKeeper, OneKeeperPlaysOnUnchangedWhileTheMenuIsLoadedAgainAndAgain)
{
    auto driver = driverOn(SceneName::Splash);
    run(*driver, "wait 6.1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    // A QPointer turns null when its object is deleted, so a keeper that was destroyed and
    // replaced can't pass for the first one.
    const QPointer<MusicPlayer> first = MusicPlayer::keeper();
    ASSERT_TRUE(first);

    for (int reload = 0; reload < 2; ++reload) {
        // The quit confirmation's No loads the menu afresh.
        run(*driver, "back 0");
        run(*driver, "tap confirmationNoClick");
        run(*driver, "wait 0.5");
    }

    // The load after the splash and the two reloads make 3.
    EXPECT_EQ(countEvents(driver->recorder().events(), {{"type", "scene"}, {"name", "MainMenu"}}),
              3);
    EXPECT_EQ(musicKeepers(driver->stage()), 1);
    EXPECT_EQ(MusicPlayer::keeper(), first);
    EXPECT_EQ(countEvents(driver->recorder().events(), {{"type", "sound"}, {"name", "music"}}), 1)
        << "started once, never restarted";
    EXPECT_EQ(countEvents(driver->recorder().events(), {{"type", "sound-stop"}, {"name", "music"}}),
              0);
    EXPECT_TRUE(first->object()->isVisible()) << "its object, with the music, lives on";
}

TEST(MusicKeeper, IsGoneWithTheAppThatHeldIt)
{
    {
        // The inner scope destroys the driver before the last check.
        auto driver = driverOn(SceneName::MainMenu);
        ASSERT_TRUE(MusicPlayer::keeper());
    }
    EXPECT_FALSE(MusicPlayer::keeper()) << "a later app gets a keeper of its own";
}
