#include "tests/support/PreferencesEntry.h"

#include "preferences/PreferencesPage.h"
#include "tests/support/TestScenes.h"

void openPreferences(SceneDriver &driver)
{
    PreferencesPage *page = controller<PreferencesPage>(driver.stage());
    ASSERT_TRUE(page);
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "openPreferencesClick"));
    run(driver, "frames 1");
}
