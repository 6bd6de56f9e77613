#include "tests/scoring/ScoringFixture.h"

// The screen stays awake while the scorer scores, and only then.
class KeepScreenOnTest : public ScoringTest
{
protected:
    bool held() { return driver->keepAwake().isHeld(); }
    // The holds and releases in the order the app asked for them.
    QList<bool> changes()
    {
        QList<bool> seen;
        for (const QJsonValue &event : driver->recorder().events()) {
            if (event["type"] == "keep-awake")
                seen.append(event["held"].toBool());
        }
        return seen;
    }
};

TEST_F(KeepScreenOnTest, HeldOnTheScoringScreenAndLetGoOnTheFinalSummary)
{
    EXPECT_FALSE(held());
    open({.sets = 1, .points = 15});
    run(*driver, "frames 1");
    EXPECT_TRUE(held());

    setScore(14, 0);
    pointFor(1);
    EXPECT_TRUE(held()) << "the set's result panel is still scoring";
    tapAndWait("resultOKBtn", "0.5");
    ASSERT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_FALSE(held());
    EXPECT_EQ(changes(), (QList<bool>{true, false}));
}

TEST_F(KeepScreenOnTest, LetGoInTheBackgroundAndTakenAgainOnReturn)
{
    open({});
    run(*driver, "frames 1");
    run(*driver, "focus lost");
    run(*driver, "frames 2");
    EXPECT_FALSE(held());
    run(*driver, "focus gained");
    run(*driver, "frames 2");
    EXPECT_TRUE(held());
    EXPECT_EQ(changes(), (QList<bool>{true, false, true}));
}

TEST_F(KeepScreenOnTest, LetGoWhenTheScoringScreenGivesWayToTheMenu)
{
    open({});
    run(*driver, "frames 1");
    tapAndWait("mainMenuBtn", "0.5");
    EXPECT_TRUE(held()) << "the question is still on the scoring screen";
    tapAndWait("confirmationYesBtn", "0.5");
    ASSERT_EQ(driver->stage().sceneName(), "MainMenu");
    EXPECT_FALSE(held());
    run(*driver, "wait 1");
    EXPECT_EQ(changes(), (QList<bool>{true, false}));
}

TEST_F(KeepScreenOnTest, LetGoWhenTheAppQuits)
{
    open({});
    run(*driver, "frames 1");
    ASSERT_TRUE(held());
    driver->stage().loadSceneNow("Splash");
    EXPECT_FALSE(held());
}
