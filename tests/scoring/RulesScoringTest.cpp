#include "platform/widgets/Button.h"
#include "state/SceneNames.h"
#include "tests/scoring/ScoringFixture.h"
#include "tools/scene-driver/WidgetLookup.h"

#include "tests/support/SetUpSteps.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// The scoring screen playing a match by the rules the scorer chose through the driver.
class RulesScoringTest : public ScoringTest
{
protected:
    void choose(const QStringList &commands)
    {
        for (const QString &command : commands)
            ASSERT_TRUE(run(*driver, command)["ok"].toBool()) << command.toStdString();
    }
    QJsonObject matchRules()
    {
        const QJsonObject answer = run(*driver, "rules");
        EXPECT_EQ(answer["of"], "match");
        return answer["rules"].toObject();
    }
    bool resultShows() { return visible("gamePlayManager.resultDisplay"); }
};

TEST_F(RulesScoringTest, PoolPlayEndsASetAtItsCapWithAOnePointLead)
{
    choose({"rules pool"});
    open({.sets = 3, .points = 25});
    EXPECT_EQ(matchRules()["preset"], "pool");
    EXPECT_EQ(matchRules()["cap"], 27);
    setScore(25, 25);
    for (const int team : {1, 2}) {
        pointFor(team);
        run(*driver, "frames 1");
        ASSERT_FALSE(resultShows()) << text("gamePlayManager.team1ScoreText").toStdString() << ":"
                                    << text("gamePlayManager.team2ScoreText").toStdString();
    }
    pointFor(1);
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "27");
    EXPECT_TRUE(resultShows()) << "27:26 at the cap";
    EXPECT_EQ(resultMessage(), "EAGLES team has own the set.");
    run(*driver, "wait 0.5");
    EXPECT_EQ(stringKey("Set31"), "27 : 26");
}

TEST_F(RulesScoringTest, ACustomOneSetMatchToElevenIsWonAtElevenWithTwoClear)
{
    choose({"rules set sets 1", "rules set points 11"});
    open({.sets = 1, .points = 11});
    EXPECT_EQ(matchRules()["preset"], "custom");
    EXPECT_EQ(matchRules()["points"], 11);
    setScore(9, 10);
    pointFor(1);
    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_FALSE(resultShows()) << "11:10 goes on";
    pointFor(1);
    EXPECT_TRUE(resultShows());
    EXPECT_EQ(resultMessage(), "EAGLES team has own the match.");
}

TEST_F(RulesScoringTest, ATeamHasTheRulesTimeoutsOfTheRulesLength)
{
    choose({"rules set timeouts 1", "rules set timeoutSeconds 45"});
    open({});
    for (const char *button : {"timeOut2team1", "timeOut2team2"})
        EXPECT_FALSE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;
    EXPECT_TRUE(dump("timeOut1team2")["interactable"].toBool());
    tapAndWait("timeOut1team1");
    run(*driver, "wait 1");
    EXPECT_EQ(text("gamePlayManager.timeOutTeam1Txt"), "44");
    run(*driver, "wait 44");
    EXPECT_EQ(text("gamePlayManager.timeOutTeam1Txt"), "");
    for (const char *button : {"timeOut1team1", "timeOut2team1", "timeOut2team2"})
        EXPECT_FALSE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;
    EXPECT_TRUE(dump("timeOut1team2")["interactable"].toBool());

    SetUp();
    choose({"rules set timeouts 0"});
    open({.sets = 5});
    for (const char *button : {"timeOut1team1", "timeOut2team1", "timeOut1team2", "timeOut2team2"})
        EXPECT_FALSE(dump(QString::fromLatin1(button))["interactable"].toBool()) << button;
    // A team asking for one anyway: the desk says the match has none and records the request.
    auto *first = qobject_cast<Button *>(
        std::get<Widget *>(findWidget(driver->stage(), "gamePlayManager.tOut1Team2")));
    ASSERT_TRUE(first);
    first->tap();
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("OfficiatingManager.officiatingPanel"));
    EXPECT_EQ(text("OfficiatingManager.officiatingMessage"),
              "Rule 15.11.1.4: this match has no timeouts. Improper request recorded (Rule "
              "15.11.2).");
    EXPECT_EQ(intKey("TeamBScore"), 0);
    EXPECT_EQ(intKey("timeOutTeam21"), 0);
}

TEST_F(RulesScoringTest, BeachHasItsTechnicalTimeoutAtTwentyOneTogetherAndEndsEverySeven)
{
    choose({"rules beach", "preference technicalTimeouts on"});
    open({.sets = 3, .points = 21});
    setScore(3, 3);
    pointFor(2);
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("changeEndsNotice")) << "7 together";
    tapAndWait("changeEndsOkClick");
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice"));
    pointFor(1);
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice")) << "8 together";

    setScore(10, 10);
    pointFor(1);
    EXPECT_EQ(text("gamePlayManager.technicalTimeoutTxt"), "Technical timeout 30");
    QStringList reasons;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
        if (event["kind"] == "changeEnds")
            reasons.append(event["reason"].toString());
    }
    EXPECT_EQ(reasons, QStringList{"points"});
}

} // namespace

namespace {

// Where the rules give three timeouts, a team's second button takes its third once the second is
// used; the third has no match key, and a resume gives it back from the journal.
TEST_F(RulesScoringTest, ASecondButtonTakesTheThirdTimeoutWhereTheRulesGiveThree)
{
    QTemporaryDir folder;
    makeDriver(SceneName::GamePlay, folder.filePath("store.sqlite"));
    choose({"rules set timeouts 3"});
    open({.sets = 5});
    const auto caption = [this](const char *button) {
        const Widget *widget = widgetNamed(driver->stage(), QString::fromLatin1(button));
        return widget ? widget->property("caption").toString() : QString();
    };
    const auto offered = [this](const char *button) {
        return dump(QString::fromLatin1(button))["interactable"].toBool();
    };
    EXPECT_EQ(caption("gamePlayManager.tOut2Team1"), "T/O 2");
    tapAndWait("timeOut2team1");
    run(*driver, "wait 31");
    EXPECT_EQ(caption("gamePlayManager.tOut2Team1"), "T/O 3");
    EXPECT_TRUE(offered("timeOut2team1"));
    EXPECT_EQ(caption("gamePlayManager.tOut2Team2"), "T/O 2");
    tapAndWait("timeOut2team1");
    run(*driver, "wait 31");
    QList<int> numbers;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
        if (event["kind"] == "timeout")
            numbers.append(event["timeout"].toInt());
    }
    EXPECT_EQ(numbers, (QList<int>{2, 3}));
    EXPECT_FALSE(offered("timeOut2team1"));
    EXPECT_TRUE(offered("timeOut1team1"));

    driver.reset();
    makeDriver(SceneName::Splash, folder.filePath("store.sqlite"));
    run(*driver, "start");
    run(*driver, "wait 6.2");
    tapAndWait("resumeMatchClick", "0.6");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    EXPECT_EQ(caption("gamePlayManager.tOut2Team1"), "T/O 3");
    EXPECT_FALSE(offered("timeOut2team1"));
    EXPECT_TRUE(offered("timeOut1team1"));
    EXPECT_TRUE(offered("timeOut2team2"));
}

// The preference turns on the Indoor game's technical timeouts alone: beach's are its rules'.
TEST_F(RulesScoringTest, OnlyTheIndoorGamesTechnicalTimeoutsWaitForThePreference)
{
    struct Case
    {
        QString preset;
        int sets, points, before, after; // the scores either side of the mark
        bool runs;
    };
    const Case cases[] = {
        {"beach", 3, 21, 10, 10, true},
        {"pool", 3, 25, 7, 3, false},
        {"indoor", 5, 25, 7, 3, false},
    };
    for (const Case &match : cases) {
        SetUp();
        choose({"rules " + match.preset});
        open({.sets = match.sets, .points = match.points});
        ASSERT_EQ(run(*driver, "preference technicalTimeouts")["on"], false);
        setScore(match.before, match.after);
        pointFor(1);
        EXPECT_EQ(visible("gamePlayManager.technicalTimeoutTxt"), match.runs)
            << match.preset.toStdString();
        EXPECT_EQ(dump("addTeam2")["interactable"].toBool(), !match.runs)
            << match.preset.toStdString();
    }
}

TEST_F(RulesScoringTest, TheBeachDeskRefusesSubstitutionsAndLiberosButTakesSanctions)
{
    choose({"rules beach"});
    open({.sets = 3, .points = 21});
    const QString desk = "OfficiatingManager.";
    tapAndWait("openOfficiatingClick");
    EXPECT_EQ(text(desk + "subsTeam1"), "Subs 0/0");
    tapAndWait("pickPlayer1");
    run(*driver, "type playerEntry 7");
    tapAndWait("substituteClick");
    EXPECT_EQ(text(desk + "officiatingMessage"),
              "Rule 15.11.1.4: this match has no substitutions. Improper request recorded (Rule "
              "15.11.2).");
    run(*driver, "type playerEntry 9");
    tapAndWait("nameLiberoClick");
    EXPECT_EQ(text(desk + "officiatingMessage"), "This match has no libero.");
    QStringList kinds;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray())
        kinds.append(event["kind"].toString());
    EXPECT_FALSE(kinds.contains("substitution"));
    EXPECT_FALSE(kinds.contains("liberoNamed"));
    EXPECT_TRUE(kinds.contains("improperRequest"));
}

} // namespace

namespace {

// Each set's points in turns, the winner's last: `winner` to `won`, the other to `lost`.
QList<int> setOf(int winner, int won, int lost)
{
    QList<int> rallies;
    for (int point = 0; point < won + lost - 1; ++point)
        rallies.append(point < 2 * lost ? 1 + point % 2 : winner);
    rallies.append(winner);
    return rallies;
}

TEST_F(RulesScoringTest, AWholeBeachMatchIsPlayedToItsSummaryAndScoresheet)
{
    choose({"rules beach"});
    open({.sets = 3, .points = 21});
    int technicalTimeouts = 0;
    const std::pair<int, QList<int>> sets[] = {
        {1, setOf(1, 21, 15)}, {2, setOf(2, 21, 19)}, {1, setOf(1, 15, 13)}};
    for (const auto &[winner, rallies] : sets) {
        if (visible("gamePlayManager.pointsSelection")) {
            tapAndWait("resultPointsOKBtn");
            pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
        }
        for (const int team : rallies) {
            run(*driver, "frames 1");
            if (visible("gamePlayManager.technicalTimeoutTxt")) {
                ++technicalTimeouts;
                run(*driver, "wait 31");
            }
            if (visible("changeEndsNotice"))
                tapAndWait("changeEndsOkClick");
            pointFor(team);
        }
        run(*driver, "frames 1");
        ASSERT_TRUE(resultShows()) << winner;
        tapAndWait("resultOKBtn");
    }
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(text("gamePlayManager.finalResult"), "EAGLES team has own the match.");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), "EAGLES v/s HAWKS  2 - 1");
    EXPECT_EQ(stringKey("Set31"), "21 : 15");
    EXPECT_EQ(stringKey("Set32"), "19 : 21");
    EXPECT_EQ(stringKey("Set33"), "15 : 13");

    QMap<QString, int> changes;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
        if (event["kind"] == "changeEnds")
            ++changes[event["reason"].toString()];
    }
    EXPECT_EQ(changes.value("points"), 5 + 5 + 5) << "every 7 together, every 5 in the third";
    EXPECT_EQ(changes.value("set"), 1) << "after the first set, not before the deciding one";
    EXPECT_EQ(technicalTimeouts, 2) << "at 21 together in sets 1 and 2, as the rules say";

    tapAndWait("openScoresheetClick");
    EXPECT_TRUE(run(*driver, "dump sheetPage")["visible"].toBool());
    QTemporaryDir folder;
    const QString path = folder.filePath("beach.json");
    ASSERT_TRUE(run(*driver, "export json " + path)["ok"].toBool());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject rules = QJsonDocument::fromJson(file.readAll())["rules"].toObject();
    EXPECT_EQ(rules["preset"], "beach");
    EXPECT_EQ(rules["players"], 2);
}

} // namespace
