#include "state/SceneNames.h"
#include "tests/support/TestScenes.h"

TEST(ColdStart, TheSplashLeadsToTheMenuWhereAMatchIsSetUpAndStarted)
{
    auto driver = driverOn(SceneName::Splash);
    run(*driver, "wait 6.1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);

    // Each OK appears the frame after its page's pick.
    const QString setUp = QStringLiteral(R"(type editText1 hawks
type editText2 owls
tap FiveSet
wait 0.5
tap FifteenPoints
wait 0.5
tap OnReadyClick
wait 0.5
tap serveTeamBClick
wait 0.5
frames 1
tap serveOkClick
wait 0.5
tap choice1ReceiverClick
wait 0.5
frames 1
tap choice1OkClick
wait 0.5
tap choice2CourtClick
wait 0.5
frames 1
tap choice2OkClick
wait 0.5
tap rotationNoClick
wait 0.5)");
    for (const QString &command : setUp.split(u'\n'))
        run(*driver, command);

    EXPECT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    const QJsonObject keys = run(*driver, "store")["keys"].toObject();
    const QJsonObject expected{{"Team1Name", "HAWKS"}, {"Team2Name", "OWLS"}, {"Set", 5},
                               {"noOfPoints", 15},     {"CurrentSet", 1},     {"toss", 2},
                               {"choiceSelected", 2},  {"serve", 1},          {"Originalserve", 1},
                               {"rotation", 0}};
    for (auto key = expected.begin(); key != expected.end(); ++key)
        EXPECT_EQ(keys[key.key()], key.value()) << key.key().toStdString();
}
