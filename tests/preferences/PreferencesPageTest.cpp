#include "platform/widgets/Toggle.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"
#include "tests/support/PreferencesEntry.h"
#include "tests/support/SceneTest.h"

namespace {

// Each toggle of the page, the handler it is bound to and the preference it turns over.
struct ToggleCase
{
    const char *handler;
    const char *toggle;
    const SwitchKey &key;
};

const ToggleCase toggles[] = {
    {"musicClick", "PreferencesPage.musicToggle", Preference::music},
    {"soundsClick", "PreferencesPage.soundsToggle", Preference::sounds},
    {"keepScreenOnClick", "PreferencesPage.keepScreenOnToggle", Preference::keepScreenOn},
    {"technicalTimeoutsClick", "PreferencesPage.technicalTimeoutsToggle",
     Preference::technicalTimeouts},
};

class PreferencesPageTest : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::MainMenu);
        run(*driver, "frames 1");
        openPreferences(*driver);
    }

    bool isOn(const char *toggle) { return widgetNamed<Toggle>(driver->stage(), toggle)->isOn(); }
};

} // namespace

TEST_F(PreferencesPageTest, CoversThePageBeneathAndShowsEachChoiceTurnedOverAtOnce)
{
    ASSERT_TRUE(visible("PreferencesPage.preferencesScreen"));
    EXPECT_FALSE(driver->execute("tap readyBtn")["ok"].toBool()) << "the page beneath gets no tap";

    for (const ToggleCase &toggle : toggles) {
        const bool before = driver->preferences().isOn(toggle.key);
        EXPECT_EQ(isOn(toggle.toggle), before) << toggle.handler;
        run(*driver, QStringLiteral("tap %1").arg(toggle.handler));
        run(*driver, "frames 1");
        EXPECT_EQ(driver->preferences().isOn(toggle.key), !before) << toggle.handler;
        EXPECT_EQ(isOn(toggle.toggle), !before) << toggle.handler;
    }
}

TEST_F(PreferencesPageTest, DoneAndTheBackKeyEachGoBackToThePageItWasOpenedOver)
{
    for (const char *way : {"tap preferencesDoneClick", "back 0"}) {
        run(*driver, way);
        run(*driver, "wait 0.6");
        EXPECT_FALSE(visible("PreferencesPage.preferencesScreen")) << way;
        EXPECT_TRUE(visible("MatchHistory.historyPage")) << way;
        EXPECT_FALSE(visible("manager_mainMenu.confirmationScreen"))
            << way << ": no question to quit";
        // The back key takes a second before it acts again.
        run(*driver, "wait 1");
        tapAndWait("openPreferences", "0.3");
    }
}

// The name page leads to the preferences too, from its corner that a match to resume leaves free.
TEST_F(SceneTest, TheNamePagesCornerOpensThePreferencesOverTheNamePage)
{
    driver = driverOn(SceneName::MainMenu);
    run(*driver, "frames 1");
    ASSERT_TRUE(visible("manager_mainMenu.nameScreen"));
    ASSERT_TRUE(visible("namePreferences"));
    tapAndWait("namePreferences", "0.3");
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("PreferencesPage.preferencesScreen"));
    tapAndWait("preferencesDoneClick", "0.6");
    EXPECT_FALSE(visible("PreferencesPage.preferencesScreen"));
    EXPECT_TRUE(visible("manager_mainMenu.nameScreen"));
    EXPECT_FALSE(visible("MatchHistory.historyPage"));
}
