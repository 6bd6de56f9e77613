#include "tests/support/PreferencesEntry.h"

#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

void openPreferences(SceneDriver &driver)
{
    tapAndWait(driver, "openHistory", "0.5");
    tapAndWait(driver, "openPreferences", "0.3");
    run(driver, "frames 1");
}
