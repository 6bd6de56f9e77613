#include "tests/setup/MenuTest.h"

namespace {

// A whole set-up with line-ups through the menu, then the set played on the scoring screen.
class MatchWithLineups : public MenuTest
{
protected:
    void tapAndWait(const QString &button) { ::tapAndWait(*driver, button, "0.3"); }
    // The line-up as the court drawing of the scoring screen shows it, slots 1 to 6.
    QStringList court(const QString &side)
    {
        QStringList players;
        for (int slot = 1; slot <= 6; ++slot) {
            players.append(
                dump(QStringLiteral("gamePlayManager.rotation%1%2").arg(side).arg(slot))["text"]
                    .toString());
        }
        return players;
    }
};

} // namespace

TEST_F(MatchWithLineups, ASetIsPlayedWithRotatingLineupsAndACorrectionAndTheNextSetStartsAfresh)
{
    run(*driver, "type editText1 eagles");
    run(*driver, "type editText2 hawks");
    // Team 1 wins the toss and serves.
    reach(SetUpPage::LineupEntry);
    typeLineup(*driver, 'A', {"Ana", "bo", "Cleo", "Dina", "Emma", "Fern"});
    typeLineup(*driver, 'B', {"1", "2", "3", "4", "5", "6"});
    tapAndWait("DoneClick");
    ASSERT_EQ(driver->stage().sceneName(), "GamePlay");
    const QStringList startA{"Ana", "BO", "Cleo", "Dina", "Emma", "Fern"};
    const QStringList startB{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(court("Left"), startA);
    EXPECT_EQ(court("Right"), startB);

    tapAndWait("addTeam1");
    EXPECT_EQ(court("Left"), startA) << "the serving team keeps its places";
    tapAndWait("addTeam2");
    EXPECT_EQ(court("Right"), (QStringList{"2", "3", "4", "5", "6", "1"})) << "side-out to team 2";
    tapAndWait("addTeam1");
    EXPECT_EQ(court("Left"), (QStringList{"BO", "Cleo", "Dina", "Emma", "Fern", "Ana"}))
        << "side-out to team 1";
    EXPECT_EQ(stored("TeamAName7"), "BO") << "slot 7 follows slot 1";
    EXPECT_EQ(stored("TeamBName7"), "2");

    // Team 2's player in slot 1 is replaced mid-set.
    tapAndWait("onRightRotationClick");
    EXPECT_EQ(dump("rotationGamePlay.TeamB1Saved")["text"], "2");
    run(*driver, "type rotationGamePlay.TeamB1 12");
    frames(1);
    tapAndWait("onDoneRotationGameplayClick");
    EXPECT_EQ(court("Right"), (QStringList{"12", "3", "4", "5", "6", "1"}));
    tapAndWait("addTeam2");
    EXPECT_EQ(court("Right"), (QStringList{"3", "4", "5", "6", "1", "12"}))
        << "the substitute moves on with the rotation";

    // Team 2 has 2 points; team 1 wins the set with 23 more.
    for (int point = 0; point < 23; ++point)
        tapAndWait("addTeam1");
    ASSERT_TRUE(dump("gamePlayManager.resultDisplay")["visible"].toBool());
    tapAndWait("resultOKBtn");

    EXPECT_EQ(stored("CurrentSet"), 2);
    EXPECT_EQ(court("Left"), startA);
    EXPECT_EQ(court("Right"), startB);
    tapAndWait("addTeam1");
    EXPECT_EQ(court("Left"), (QStringList{"BO", "Cleo", "Dina", "Emma", "Fern", "Ana"}))
        << "team 2 serves first in set 2, so team 1's first point is a side-out";
}
