#include "tests/support/MatchSetUp.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include "state/SceneNames.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QJsonObject dump(SceneDriver &driver, const QString &name)
{
    return run(driver, "dump " + name);
}

int whistles(SceneDriver &driver)
{
    return countEvents(driver.recorder().events(), {{"type", "sound"}, {"name", "whistle"}});
}

// A technical timeout 20 s in when the app stops goes on after the resume with what it had left,
// and still uses neither team's timeouts.
TEST(TechnicalTimeoutResume, GoesOnWithTheTimeItHadLeft)
{
    QTemporaryDir folder;
    const SceneDriver::Options options{testScenes(), SceneName::Splash,
                                       folder.filePath("store.sqlite")};
    {
        SceneDriver first(options);
        openMatch(first, {3, 25});
        run(first, "preference technicalTimeouts on");
        first.settings().setInt("TeamAScore", 7);
        tapAndWait(first, "addTeam1", "0.4");
        run(first, "wait 20");
    }
    SceneDriver driver(options);
    run(driver, "start");
    run(driver, "wait 6.2");
    tapAndWait(driver, "resumeMatchClick", "0.6");
    ASSERT_EQ(driver.stage().sceneName(), SceneName::GamePlay);

    const QString countdown =
        dump(driver, "gamePlayManager.technicalTimeoutTxt")["text"].toString();
    EXPECT_TRUE(dump(driver, "gamePlayManager.technicalTimeoutTxt")["visible"].toBool());
    EXPECT_TRUE(countdown == "Technical timeout 39" || countdown == "Technical timeout 40")
        << countdown.toStdString();
    EXPECT_FALSE(dump(driver, "addTeam1")["interactable"].toBool());
    EXPECT_FALSE(dump(driver, "timeOut1team1")["interactable"].toBool());

    run(driver, "wait 38");
    EXPECT_EQ(whistles(driver), 0);
    run(driver, "wait 2");
    EXPECT_EQ(whistles(driver), 1);
    EXPECT_FALSE(dump(driver, "gamePlayManager.technicalTimeoutTxt")["visible"].toBool());
    for (const char *button : {"addTeam1", "addTeam2", "timeOut1team1", "timeOut2team2"})
        EXPECT_TRUE(dump(driver, QString::fromLatin1(button))["interactable"].toBool()) << button;
    int technical = 0;
    for (const QJsonValue &event : run(driver, "journal")["events"].toArray())
        technical += event["kind"] == "technicalTimeout";
    EXPECT_EQ(technical, 1);
}

} // namespace
