#include "tests/journal/MatchPlayer.h"
#include "tests/support/TestScenes.h"

#include "state/SceneNames.h"

#include <QTemporaryDir>

namespace {

struct Played
{
    QJsonObject keys;
    QStringList summary;
    int rallies = 0;
};

QStringList summaryTexts(SceneDriver &driver)
{
    QStringList texts;
    for (const QString name : {"finalResult", "matchBetween", "setAndDate", "matchSummary",
                               "setOwnTeam1", "setOwnTeam2"})
        texts.append(run(driver, "dump gamePlayManager." + name)["text"].toString());
    for (int place = 1; place <= 5; ++place) {
        texts.append(
            run(driver, QStringLiteral("dump gamePlayManager.scoreShare%1").arg(place))["text"]
                .toString());
        texts.append(
            run(driver, QStringLiteral("dump gamePlayManager.TimeDisplaySet%1").arg(place))["text"]
                .toString());
        texts.append(
            run(driver, QStringLiteral("dump gamePlayManager.scoreDisplay%1/1").arg(place))["text"]
                .toString());
    }
    return texts;
}

Played finish(SceneDriver &driver, int rallies)
{
    return {run(driver, "store")["keys"].toObject(), summaryTexts(driver), rallies};
}

class ResumeTest : public ::testing::TestWithParam<MatchFormat>
{
protected:
    static constexpr std::uint32_t seed = 20261224;
};

} // namespace

TEST_P(ResumeTest, AMatchResumedAfterEveryTenthRallyEndsAsOnePlayedWithoutAStop)
{
    SceneDriver straight(SceneDriver::Options{testScenes(), SceneName::Splash, {}});
    openMatch(straight, GetParam());
    MatchPlayer once(seed, [&straight]() -> SceneDriver & { return straight; });
    while (once.step()) {
    }
    const Played expected = finish(straight, once.rallies());

    const QTemporaryDir folder;
    const SceneDriver::Options onDisk{testScenes(), SceneName::Splash,
                                      folder.filePath("store.sqlite")};
    auto driver = std::make_unique<SceneDriver>(onDisk);
    openMatch(*driver, GetParam());
    MatchPlayer resumed(seed, [&driver]() -> SceneDriver & { return *driver; });
    int restarts = 0;
    while (resumed.step()) {
        if (resumed.rallies() % 10 != 0 ||
            run(*driver, "dump gamePlayManager.shareScreen")["visible"].toBool())
            continue;
        // One app at a time: the stopped one has closed its store before the next opens it.
        driver.reset();
        driver = std::make_unique<SceneDriver>(onDisk);
        run(*driver, "start");
        run(*driver, "wait 6.2");
        run(*driver, "tap resumeMatchClick");
        // Frame by frame, so that the scoring screen runs no frame the straight match did not.
        for (int frame = 0; frame < 60 && driver->stage().sceneName() != SceneName::GamePlay;
             ++frame)
            run(*driver, "frames 1");
        ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay)
            << "after rally " << resumed.rallies();
        ++restarts;
    }
    const Played actual = finish(*driver, resumed.rallies());

    EXPECT_GE(restarts, 3);
    EXPECT_EQ(expected.keys["ownTeamA"].toInt() + expected.keys["ownTeamB"].toInt(),
              GetParam().sets)
        << "the match went to its deciding set";
    EXPECT_EQ(actual.rallies, expected.rallies);
    EXPECT_EQ(actual.summary, expected.summary);
    EXPECT_EQ(actual.keys, expected.keys);
    const QJsonObject matches = run(*driver, "matches");
    EXPECT_EQ(matches["matches"].toArray().first()["state"], "finished");
}

INSTANTIATE_TEST_SUITE_P(Formats, ResumeTest, ::testing::ValuesIn(everyFormat),
                         [](const auto &info) { return formatName(info.param); });
