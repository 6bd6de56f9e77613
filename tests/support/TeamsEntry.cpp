#include "tests/support/TeamsEntry.h"

#include "tests/support/PreferencesEntry.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

void openTeams(SceneDriver &driver)
{
    openPreferences(driver);
    tapAndWait(driver, "openTeams");
}

void addTeam(SceneDriver &driver, const QString &name)
{
    tapAndWait(driver, "addTeamClick");
    run(driver, "type teamName " + name);
}

void addPlayer(SceneDriver &driver, const QString &number, const QString &name, Marks marks)
{
    run(driver, "type memberNumber " + number);
    run(driver, "type memberName " + name);
    if (marks == Marks::captain)
        run(driver, "tap captainClick");
    if (marks == Marks::libero)
        run(driver, "tap liberoClick");
    run(driver, "tap memberSaveClick");
    run(driver, "frames 1");
}
