#include "live/CurrentSnapshot.h"
#include "platform/engine/Stage.h"
#include "state/SceneNames.h"
#include "teams/ShirtColours.h"
#include "teams/TeamBook.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QColor navy(0x13, 0x23, 0x5b);
// The grounds a team's colour is drawn on: the scoring screen and the live page, the board's
// card, the overlay's plate.
const QColor screenGround(0x0b, 0x14, 0x26);
const QColor boardCard(0x16, 0x23, 0x3d);
const QColor overlayPlate(0x0a, 0x10, 0x1e);

// From a start of the app, the scoring screen of a match of LIONS, a saved team in navy with the
// code LIO, against a team typed by hand, or picked (a second saved team) when its shirt is given.
class TeamLooksTest : public SceneTest
{
protected:
    void play(const QString &secondShirt = {}, const QString &storePath = {})
    {
        makeDriver(SceneName::Splash, storePath);
        run(*driver, "start");
        run(*driver, "wait 6.2");
        TeamBook book(driver->teams());
        SavedTeam lions{0, QStringLiteral("Lions"), QStringLiteral("LIO"), navy.name(), {}, {}, {}};
        ASSERT_TRUE(std::holds_alternative<qint64>(book.save(lions)));
        SavedTeam hawks{0, QStringLiteral("Hawks"), {}, secondShirt, {}, {}, {}};
        ASSERT_TRUE(std::holds_alternative<qint64>(book.save(hawks)));
        run(*driver, "type editText1 LI");
        tapAndWait("suggestion1_0", "0");
        tapAndWait("FiveSet");
        run(*driver, "type editText2 HA");
        if (!secondShirt.isEmpty())
            tapAndWait("suggestion2_0", "0");
        walkSetUpTo(*driver, SetUpPage::Lineup);
        tapAndWait("rotationNoClick");
        run(*driver, "wait 1");
    }

    // As "#rrggbb": the screen draws a colour to 8 bits a channel.
    QString colourOf(const QString &label)
    {
        const Widget *widget = widgetNamed(driver->stage(), label);
        return widget ? widget->property("color").value<QColor>().name() : QString();
    }

    QJsonArray snapshotTeams()
    {
        return QJsonDocument::fromJson(currentSnapshot(driver->stage().services().match))
            .object()["teams"]
            .toArray();
    }

    // For a store that outlives a driver.
    QTemporaryDir folder;
};

TEST_F(TeamLooksTest, ASavedTeamWearsItsShirtOnTheScreenAndInTheSnapshot)
{
    play();
    const QString shown = ShirtColours::readableOn(navy, screenGround).name();
    EXPECT_NE(shown, navy.name()) << "navy is too dark to read as it is";
    EXPECT_EQ(colourOf("team1Name"), shown);
    EXPECT_EQ(colourOf("team1ScoreText"), shown);
    EXPECT_EQ(colourOf("team2Name"), "#3db8ff") << "a team typed by hand";
    EXPECT_EQ(colourOf("team2ScoreText"), "#3db8ff");

    const QJsonArray teams = snapshotTeams();
    EXPECT_EQ(teams[0]["colour"], ShirtColours::readableOn(navy, boardCard).name());
    EXPECT_EQ(teams[0]["code"], "LIO");
    EXPECT_FALSE(teams[1].toObject().contains("colour"));
    EXPECT_FALSE(teams[1].toObject().contains("code"));
}

TEST_F(TeamLooksTest, TwoTeamsOfOneShirtKeepTheScreensOwnColours)
{
    play(navy.name());
    EXPECT_EQ(colourOf("team1Name"), "#ff8a3d");
    EXPECT_EQ(colourOf("team2Name"), "#3db8ff");
    EXPECT_FALSE(snapshotTeams()[0].toObject().contains("colour"));
    EXPECT_EQ(snapshotTeams()[0].toObject()["code"], "LIO");
}

// The looks are the match's own copy of the roster: the match resumed after a restart wears the
// shirt and the code it was begun with, though the saved team changed both meanwhile.
TEST_F(TeamLooksTest, AResumedMatchWearsTheLooksItWasBegunWith)
{
    const QString store = folder.filePath("store.sqlite");
    play({}, store);
    tapAndWait("addTeam1", "0.4");
    TeamBook book(driver->teams());
    SavedTeam lions = *book.team(1);
    const auto other =
        std::find_if(ShirtColours::palette().begin(), ShirtColours::palette().end(),
                     [](const ShirtColours::Shirt &shirt) { return shirt.colour != navy; });
    ASSERT_NE(other, ShirtColours::palette().end());
    lions.colour = other->colour.name();
    lions.code = QStringLiteral("LNS");
    ASSERT_TRUE(std::holds_alternative<qint64>(book.save(lions)));

    driver.reset();
    makeDriver(SceneName::Splash, store);
    run(*driver, "start");
    run(*driver, "wait 6.2");
    ASSERT_TRUE(visible("resumeMatch"));
    tapAndWait("resumeMatchClick", "0.6");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    EXPECT_EQ(colourOf("team1Name"), ShirtColours::readableOn(navy, screenGround).name());
    const QJsonArray teams = snapshotTeams();
    EXPECT_EQ(teams[0]["colour"], ShirtColours::readableOn(navy, boardCard).name());
    EXPECT_EQ(teams[0]["code"], "LIO");
    EXPECT_EQ(teams[0]["score"], 1);
}

// The pages draw the snapshot's colour on all three grounds.
TEST(TeamLooksContrast, EveryShirtSentToThePagesReadsOnEachOfTheirGrounds)
{
    for (const ShirtColours::Shirt &shirt : ShirtColours::palette()) {
        const QColor sent = ShirtColours::readableOn(shirt.colour, boardCard);
        for (const QColor &ground : {screenGround, boardCard, overlayPlate})
            EXPECT_GE(ShirtColours::contrast(sent, ground), ShirtColours::leastTextContrast)
                << shirt.name.toStdString() << " on " << ground.name().toStdString();
    }
}

} // namespace
