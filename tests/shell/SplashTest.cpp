/*
 * Checks the splash scene frame by frame: what is hidden at the start, when each panel, the sound
 * and the menu come, and what the store holds afterwards. The fixture starts the scene and fills
 * the store with leftovers, which the last test expects to be gone. timeline() steps the stage
 * itself and merges recorded events with the panels' visibility into one map.
 */
#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"

#include <QJsonArray>
#include <QMap>

namespace {

const QStringList panels{"brought", "myCompany", "myLogo", "develop"};

class Splash : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::Splash);
        // A half-played match left from the last run, and a key of no match at all.
        for (const char *command :
             {"set-int Set 5", "set-int noOfPoints 15", "set-int CurrentSet 4",
              "set-int TeamAScore 12", "set-int ownTeamB 2", "set-str Team1Name HAWKS",
              "set-str TeamAName3 7", "set-str Set51 25 : 20", "set-int unrelated 9"})
            run(*driver, command);
        // Drops the events recorded so far, so that timeline() starts from an empty record.
        driver->recorder().take();
    }
    Widget *widget(const QString &name)
    {
        return driver->stage().sceneRoot()->findChild<Widget *>(name);
    }
    // The frame in which each panel first showed, the splash sound played and the menu loaded.
    QMap<QString, std::uint64_t> timeline()
    {
        QMap<QString, std::uint64_t> seen;
        Stage &stage = driver->stage();
        // The cap of 600 frames, or 10 s, ends the loop if the menu never loads; the map then
        // lacks MainMenu and the comparison fails.
        while (stage.sceneName() == SceneName::Splash && stage.scheduler().frame() < 600) {
            stage.runVirtualFrames(1);
            const std::uint64_t frame = stage.scheduler().frame();
            // Taking the record after each single frame dates its events to that frame.
            for (const QJsonValue &event : driver->recorder().take()) {
                const bool splashSound = event["type"] == "sound" && event["name"] == "splashSound";
                if (splashSound || event["type"] == "scene")
                    seen.insert(event["name"].toString(), frame);
            }
            // The panels were looked up under the splash scene's root; under the next scene's root
            // the lookup may give null.
            if (stage.sceneName() != SceneName::Splash)
                break;
            for (const QString &panel : panels) {
                // Keeps the first frame a panel is seen in, though it stays shown in later ones.
                if (widget(panel)->isShown() && !seen.contains(panel))
                    seen.insert(panel, frame);
            }
        }
        return seen;
    }
};

} // namespace

TEST_F(Splash, StartsWithItsPanelsHiddenAndItsSoundOff)
{
    for (const QString &panel : panels)
        EXPECT_FALSE(widget(panel)->isShown()) << panel.toStdString();
    EXPECT_EQ(run(*driver, "dump splashSound")["enabled"], false);
}

TEST_F(Splash, ShowsEachPanelOnItsTimelineAndRequestsTheMenuAtExactly6Point1s)
{
    // At 60 frames a second, 2.8 s is frame 168 and 6.1 s is frame 366.
    const QMap<QString, std::uint64_t> expected{
        {"brought", 60}, {"myCompany", 120}, {"splashSound", 120},
        {"myLogo", 168}, {"develop", 276},   {"MainMenu", 366},
    };
    // Frames of 1/60 s from the controller's activation at frame 0.
    EXPECT_EQ(timeline(), expected);
}

TEST_F(Splash, LeavesOnlyAFreshMatchForTheMenu)
{
    run(*driver, "wait 6.1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    EXPECT_EQ(run(*driver, "store")["keys"].toObject(),
              (QJsonObject{{"CurrentSet", 1}, {"Set", 3}, {"noOfPoints", 25}}))
        << "every old key is gone, the unrelated one too, and the defaults were written after";
}
