#include "state/SceneNames.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/PreferencesEntry.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// The sounds and keep-awake changes the fakes recorded since the last look, in order.
QStringList heard(SceneDriver &driver)
{
    QStringList seen;
    for (const QJsonValue &event : run(driver, "log")["events"].toArray()) {
        const QString type = event["type"].toString();
        if (type == u"sound" || type == u"sound-stop")
            seen.append(type + u' ' + event["name"].toString());
        if (type == u"keep-awake")
            seen.append(event["held"].toBool() ? "held" : "let go");
    }
    return seen;
}

std::unique_ptr<SceneDriver> driverOnStore(const QString &path, const QString &scene)
{
    auto driver = std::make_unique<SceneDriver>(SceneDriver::Options{testScenes(), scene, path});
    run(*driver, "start");
    return driver;
}

} // namespace

TEST(PreferenceEffects, MusicOffStopsTheMusicAtOnceAndOnPlaysItAgain)
{
    auto driver = driverOn(SceneName::MainMenu);
    run(*driver, "frames 1");
    openPreferences(*driver);
    EXPECT_EQ(heard(*driver),
              QStringList({"sound music", "sound clickSound", "sound btnClickSound"}));

    run(*driver, "tap musicClick");
    EXPECT_EQ(heard(*driver), QStringList({"sound btnClickSound", "sound-stop music"}))
        << "stopped in the frame of the tap";
    run(*driver, "tap musicClick");
    EXPECT_EQ(heard(*driver), QStringList({"sound btnClickSound", "sound music"}));
}

TEST(PreferenceEffects, SoundsOffSilencesEveryClickAndTheWhistleButNotTheMusic)
{
    auto driver = driverOn(SceneName::MainMenu);
    run(*driver, "frames 1");
    openPreferences(*driver);
    heard(*driver);
    run(*driver, "tap soundsClick");
    run(*driver, "tap technicalTimeoutsClick");
    run(*driver, "tap musicClick");
    run(*driver, "tap musicClick");
    tapAndWait(*driver, "preferencesDoneClick");
    EXPECT_EQ(heard(*driver), QStringList({"sound-stop music", "sound music"}));

    openMatch(*driver, {});
    tapAndWait(*driver, "addTeam1", "0.3");
    tapAndWait(*driver, "timeOut1team2", "31");
    EXPECT_EQ(heard(*driver), QStringList({"held"})) << "no click, no whistle";

    run(*driver, "preference sounds on");
    tapAndWait(*driver, "addTeam1", "0.3");
    EXPECT_EQ(heard(*driver), QStringList({"sound click"}));
}

TEST(PreferenceEffects, ScreenOnOffTakesNoHoldAndLetsGoOfTheOneHeld)
{
    auto driver = driverOn(SceneName::MainMenu);
    run(*driver, "preference keepScreenOn off");
    openMatch(*driver, {});
    run(*driver, "frames 2");
    EXPECT_FALSE(driver->keepAwake().isHeld());

    run(*driver, "preference keepScreenOn on");
    run(*driver, "frames 1");
    EXPECT_TRUE(driver->keepAwake().isHeld());
    run(*driver, "preference keepScreenOn off");
    run(*driver, "frames 1");
    EXPECT_FALSE(driver->keepAwake().isHeld());
}

// A restart runs the splash, whose match reset clears every match key: the choices stay, and act
// from the first scene on.
TEST(PreferenceEffects, SurviveARestartAndItsMatchResetInTheStoreFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.sqlite");
    {
        auto driver = driverOnStore(path, SceneName::MainMenu);
        run(*driver, "frames 1");
        openPreferences(*driver);
        for (const char *handler :
             {"musicClick", "soundsClick", "keepScreenOnClick", "technicalTimeoutsClick"})
            run(*driver, QStringLiteral("tap %1").arg(handler));
        run(*driver, "frames 1");
    }
    auto driver = driverOnStore(path, SceneName::Splash);
    run(*driver, "wait 6.1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    EXPECT_EQ(run(*driver, "preferences")["preferences"].toObject(),
              QJsonObject({{"music", false},
                           {"sounds", false},
                           {"keepScreenOn", false},
                           {"technicalTimeouts", true}}));
    EXPECT_FALSE(run(*driver, "store")["keys"].toObject().contains("music"))
        << "never among the match keys";

    openMatch(*driver, {});
    tapAndWait(*driver, "addTeam1", "0.3");
    EXPECT_EQ(heard(*driver), QStringList()) << "no splash sound, no music, no click, no hold";
}
