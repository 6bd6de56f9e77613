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

#include <gtest/gtest.h>

namespace {

const QColor navy(0x13, 0x23, 0x5b);
// The grounds a team's colour is drawn on: the scoring screen and the live page, the board's
// card, the overlay's plate.
const QColor screenGround(0x0b, 0x14, 0x26);
const QColor boardCard(0x16, 0x23, 0x3d);
const QColor overlayPlate(0x0a, 0x10, 0x1e);

// The scoring screen of a match of LIONS, a saved team in navy with the code LIO, against a team
// typed by hand, or picked (a second saved team) when its shirt is given.
class TeamLooksTest : public SceneTest
{
protected:
    void play(const QString &secondShirt = {})
    {
        makeDriver(SceneName::MainMenu);
        run(*driver, "start");
        frames(60);
        TeamBook book(driver->teams());
        SavedTeam lions{0, QStringLiteral("Lions"), QStringLiteral("LIO"), navy.name(), {}, {}, {}};
        ASSERT_TRUE(std::holds_alternative<qint64>(book.save(lions)));
        SavedTeam hawks{0, QStringLiteral("Hawks"), {}, secondShirt, {}, {}, {}};
        ASSERT_TRUE(std::holds_alternative<qint64>(book.save(hawks)));
        run(*driver, "type editText1 LI");
        tapAndWait("suggestion1_0", "0");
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
        return QJsonDocument::fromJson(
                   currentSnapshot(driver->stage().services().match, driver->stage()))
            .object()["teams"]
            .toArray();
    }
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
