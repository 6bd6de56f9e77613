#include "state/MatchReset.h"
#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

// A beach match as the scorer sets it up and plays it, with taps and typing alone: Beach chosen
// on the toss page, the pairs and their serve order on the line-up entry, every rally on the
// scoring screen, to the summary and the scoresheet.
class BeachMatch : public SceneTest
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::MainMenu);
        matchReset(driver->settings());
        run(*driver, "preference technicalTimeouts on");
    }

    void point(int team) { tapAndWait(team == 1 ? "addTeam1" : "addTeam2", "0.3"); }
    QString court(int slot)
    {
        return text(QStringLiteral("gamePlayManager.rotationLeft%1").arg(slot));
    }
    QString otherCourt(int slot)
    {
        return text(QStringLiteral("gamePlayManager.rotationRight%1").arg(slot));
    }
    bool serverMarked(const QString &courtSlot)
    {
        const Widget *slot = widgetNamed(driver->stage(), courtSlot);
        const auto *mark =
            slot ? slot->parentItem()->findChild<QQuickItem *>("serverMark") : nullptr;
        return mark && mark->isVisible();
    }
    // A rally's notices answered as the scorer does: the change of ends confirmed, a technical
    // timeout run out.
    void answerNotices()
    {
        run(*driver, "frames 1");
        if (visible("gamePlayManager.technicalTimeoutTxt")) {
            ++technicalTimeouts;
            run(*driver, "wait 31");
            run(*driver, "frames 1");
        }
        if (visible("changeEndsNotice")) {
            ++endsChanged;
            tapAndWait("changeEndsOkClick", "0.3");
        }
    }
    // A set played rally by rally: the teams take turns until the loser has its points, then
    // the winner takes the rest.
    void playSet(int winner, int won, int lost)
    {
        const int loser = 3 - winner;
        for (int rally = 0; rally < 2 * lost; ++rally) {
            answerNotices();
            point(rally % 2 == 0 ? winner : loser);
        }
        for (int rally = lost; rally < won; ++rally) {
            answerNotices();
            point(winner);
        }
        run(*driver, "frames 1");
    }

    // The name page to the toss, with Beach chosen there.
    void chooseBeach()
    {
        run(*driver, "type editText1 eagles");
        run(*driver, "type editText2 hawks");
        tapAndWait("OnReadyClick");
        tapAndWait("openRulesClick");
        tapAndWait("beachClick");
        tapAndWait("rulesDoneClick");
    }
    // The toss, the choices and both pairs in their serve order, to the scoring screen.
    void lineUpPairs()
    {
        pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
        pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
        pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
        tapAndWait("rotationYesClick");
        for (const char *entry : {"TeamA1 ANA", "TeamA2 BEA", "TeamB2 CARA", "TeamB1 DORA"}) {
            run(*driver, QStringLiteral("type rotationScript.%1").arg(entry));
            run(*driver, "frames 1");
        }
        tapAndWait("DoneClick");
    }

    int endsChanged = 0;
    int technicalTimeouts = 0;
};

TEST_F(BeachMatch, IsPlayedFromTheNamePageToTheSummaryAndTheScoresheet)
{
    chooseBeach();
    pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
    pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
    tapAndWait("rotationYesClick");

    // Two fields a team, the others hidden where they stand; each pair's serve order beside it.
    for (const char team : {'A', 'B'}) {
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(visible(QStringLiteral("rotationScript.Team%1%2").arg(team).arg(slot)),
                      slot <= 2)
                << team << slot;
    }
    EXPECT_EQ(text("rotationScript.serveOrderA1"), "Serves first");
    EXPECT_EQ(text("rotationScript.serveOrderA2"), "Serves second");
    // The receivers turn once before their first serve: their slot 2 serves first.
    EXPECT_EQ(text("rotationScript.serveOrderB2"), "Serves first");
    EXPECT_EQ(text("rotationScript.serveOrderB1"), "Serves second");
    const std::pair<const char *, const char *> pairs[] = {
        {"TeamA1", "ANA"}, {"TeamA2", "BEA"}, {"TeamB2", "CARA"}};
    for (const auto &[field, player] : pairs) {
        run(*driver, QStringLiteral("type rotationScript.%1 %2").arg(field, player));
        run(*driver, "frames 1");
    }
    EXPECT_FALSE(dump("DoneClick")["interactable"].toBool()) << "DORA still to come";
    run(*driver, "type rotationScript.TeamB1 DORA");
    run(*driver, "frames 1");
    ASSERT_TRUE(dump("DoneClick")["interactable"].toBool());
    tapAndWait("DoneClick");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);

    // Two players a team, the server marked, and the serve going round each pair in its order.
    EXPECT_EQ(court(1), "ANA");
    EXPECT_EQ(court(2), "BEA");
    for (int slot = 3; slot <= 6; ++slot) {
        EXPECT_FALSE(visible(QStringLiteral("gamePlayManager.rotationLeft%1").arg(slot)));
        EXPECT_FALSE(visible(QStringLiteral("gamePlayManager.rotationRight%1").arg(slot)));
    }
    EXPECT_TRUE(serverMarked("gamePlayManager.rotationLeft1"));
    EXPECT_FALSE(serverMarked("gamePlayManager.rotationRight1"));
    point(2);
    EXPECT_EQ(otherCourt(1), "CARA") << "the receivers' first server";
    EXPECT_TRUE(serverMarked("gamePlayManager.rotationRight1"));
    EXPECT_FALSE(serverMarked("gamePlayManager.rotationLeft1"));
    point(1);
    EXPECT_EQ(court(1), "BEA");
    point(2);
    EXPECT_EQ(otherCourt(1), "DORA");
    point(1);
    EXPECT_EQ(court(1), "ANA");
    run(*driver, "frames 1");
    // The line-up panel shows the pairs alone too.
    tapAndWait("onLeftRotationClick");
    EXPECT_TRUE(visible("gamePlayManager.rotationScreen"));
    EXPECT_TRUE(visible("rotationGamePlay.TeamA2"));
    EXPECT_FALSE(visible("rotationGamePlay.TeamA3"));
    EXPECT_FALSE(visible("rotationGamePlay.TeamB6"));
    tapAndWait("onBackClick");
    ASSERT_FALSE(visible("gamePlayManager.rotationScreen"));

    // 2 : 2 so far; the first set to 21 : 15 from there.
    playSet(1, 19, 13);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    tapAndWait("resultOKBtn");
    playSet(2, 21, 19);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    tapAndWait("resultOKBtn");
    if (visible("gamePlayManager.pointsSelection")) {
        tapAndWait("resultPointsOKBtn");
        pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    }
    playSet(1, 15, 13);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    tapAndWait("resultOKBtn");

    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.finalResult"), "EAGLES team has own the match.");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  2 - 1");
    EXPECT_EQ(stored("Set31").toString(), "21 : 15");
    EXPECT_EQ(stored("Set32").toString(), "19 : 21");
    EXPECT_EQ(stored("Set33").toString(), "15 : 13");
    // Every 7 together in the first two sets (36 and 40 points), every 5 in the third (28), and
    // after the first set (the deciding set's sides are tossed for).
    EXPECT_EQ(endsChanged, 5 + 5 + 5 + 1);
    // At 21 together in the first two sets, never in the deciding one.
    EXPECT_EQ(technicalTimeouts, 2);

    tapAndWait("openScoresheetClick");
    EXPECT_TRUE(visible("sheetPage"));
    QTemporaryDir folder;
    const QString path = folder.filePath("beach.json");
    ASSERT_TRUE(run(*driver, "export json " + path)["ok"].toBool());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject sheet = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(sheet["rules"]["preset"], "beach");
    EXPECT_EQ(sheet["rules"]["players"], 2);
}

// Details noted at the toss join the match with its first event; the match is still the beach
// match it was set up as.
TEST_F(BeachMatch, KeepsItsRulesWhenDetailsWereNotedAtTheToss)
{
    chooseBeach();
    tapAndWait("openDetailsClick");
    run(*driver, "type detail_hall Sports Hall North");
    tapAndWait("detailsDoneClick");
    lineUpPairs();
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);

    EXPECT_EQ(court(1), "ANA");
    EXPECT_FALSE(visible("gamePlayManager.rotationLeft3"));
    point(2);
    EXPECT_EQ(otherCourt(1), "CARA");
    EXPECT_EQ(otherCourt(2), "DORA");
    EXPECT_FALSE(visible("gamePlayManager.rotationRight3"));
    point(1);
    EXPECT_EQ(court(1), "BEA");
    EXPECT_EQ(court(2), "ANA");
}

} // namespace
