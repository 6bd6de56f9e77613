#include "state/SceneNames.h"
#include "teams/TeamBook.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SheetLines.h"
#include "tests/support/TeamsEntry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The name page with two saved teams, Lions (7 ANNA, captain) and Lynx.
class TeamChoice : public SceneTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::MainMenu);
        run(*driver, "start");
        frames(60);
        openTeams(*driver);
        addTeam(*driver, "Lions");
        addPlayer(*driver, "7", "ANNA", Marks::captain);
        tapAndWait("editorBackClick");
        addTeam(*driver, "Lynx");
        tapAndWait("editorBackClick");
        tapAndWait("teamsBackClick");
        tapAndWait("preferencesDoneClick");
        tapAndWait("historyBackClick");
    }

    // The set-up walked to the scoring screen without line-ups, and the match's first event.
    QJsonObject playedSetup()
    {
        walkSetUpTo(*driver, SetUpPage::Lineup);
        tapAndWait("rotationNoClick");
        run(*driver, "wait 1");
        const QJsonArray events = run(*driver, "journal")["events"].toArray();
        return events.isEmpty() ? QJsonObject() : events[0].toObject();
    }
};

TEST_F(TeamChoice, OffersTheTeamsWhoseNamesStartWithWhatIsTyped)
{
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    run(*driver, "type editText1 l");
    EXPECT_TRUE(visible("TeamSuggestions.suggestions1"));
    EXPECT_EQ(dump("suggestion1_0")["kind"], "button");
    EXPECT_TRUE(visible("suggestion1_1"));
    run(*driver, "type editText1 LIO");
    EXPECT_FALSE(driver->execute("dump suggestion1_1")["ok"].toBool());
    run(*driver, "type editText1 LIONSX");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    run(*driver, "type editText2 ly");
    EXPECT_TRUE(visible("TeamSuggestions.suggestions2"));
    run(*driver, "type editText2 ");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions2"));
}

// The tap fills the name as typing would, and the match keeps the roster as it was then.
TEST_F(TeamChoice, APickedTeamGoesWithTheMatchAsACopyOfItsRoster)
{
    run(*driver, "type editText1 LI");
    tapAndWait("suggestion1_0", "0");
    EXPECT_FALSE(visible("TeamSuggestions.suggestions1"));
    EXPECT_EQ(dump("editText1")["text"], "LIONS");
    run(*driver, "type editText2 HAWKS");

    const QJsonObject setup = playedSetup();
    ASSERT_EQ(setup["kind"], "setup");
    const QJsonObject roster = setup["roster1"].toObject();
    EXPECT_EQ(roster["id"], 1);
    EXPECT_EQ(roster["name"], "Lions");
    EXPECT_EQ(roster["players"].toArray(),
              QJsonArray({QJsonObject{
                  {"number", 7}, {"name", "ANNA"}, {"captain", true}, {"libero", false}}}));
    EXPECT_FALSE(setup.contains("roster2")) << "a name typed by hand has no roster";
}

TEST_F(TeamChoice, ANameChangedAfterThePickIsATeamWithoutARoster)
{
    run(*driver, "type editText1 LI");
    tapAndWait("suggestion1_0", "0");
    run(*driver, "type editText1 LIONS B");
    run(*driver, "type editText2 LY");
    tapAndWait("suggestion2_0", "0");
    const QJsonObject setup = playedSetup();
    EXPECT_FALSE(setup.contains("roster1"));
    EXPECT_EQ(setup["roster2"].toObject()["name"], "Lynx");
}

// A match of one set played with a saved team: its scoresheet names the players by the roster
// copy the match kept, which the team's later edits leave as it was.
TEST_F(TeamChoice, TheScoresheetNamesThePlayersAsTheRosterWasWhenTheMatchBegan)
{
    run(*driver, "type editText1 LI");
    tapAndWait("suggestion1_0", "0");
    run(*driver, "type editText2 HAWKS");
    tapAndWait("OneSet");
    tapAndWait("FifteenPoints");
    walkSetUpTo(*driver, SetUpPage::LineupEntry);
    typeLineup(*driver, 'A', {"7", "1", "2", "3", "4", "5"});
    typeLineup(*driver, 'B', {"7", "8", "9", "10", "11", "12"});
    tapAndWait("DoneClick");
    // Number 7 off for number 9 on the officials' desk.
    tapAndWait("openOfficiatingClick", "0.3");
    tapAndWait("pickPlayer1", "0.3");
    run(*driver, "type playerEntry 9");
    tapAndWait("substituteClick", "0.3");
    tapAndWait("officiatingCloseClick", "0.3");
    for (int point = 0; point < 15; ++point)
        tapAndWait("addTeam1", "0.3");
    tapAndWait("resultOKBtn");
    tapAndWait("openScoresheetClick", "0.3");

    const QStringList lines = sheetPageLines(driver->stage());
    const QString isolatedLions = QStringLiteral("\u2068LIONS\u2069");
    EXPECT_TRUE(lines.contains(QStringLiteral("Line-up %1: \u20687 ANNA\u2069, \u20681\u2069, "
                                              "\u20682\u2069, \u20683\u2069, \u20684\u2069, "
                                              "\u20685\u2069")
                                   .arg(isolatedLions)))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Roster %1: \u20687 ANNA C\u2069").arg(isolatedLions)))
        << lines.join('\n').toStdString();

    const QString csv = QDir(driver->device().cacheFolder()).filePath("sheet.csv");
    run(*driver, "export csv " + csv);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(csvFile.readAll()).contains("Substitution: 9 for 7 ANNA"));

    // The team's player renamed afterwards: the match's sheet keeps the name it was played with.
    TeamBook book(driver->teams());
    SavedTeam lions = *book.team(1);
    lions.players[0].name = QStringLiteral("ANNIE");
    ASSERT_TRUE(std::holds_alternative<qint64>(book.save(lions)));
    const QString path = QDir(driver->device().cacheFolder()).filePath("sheet.json");
    run(*driver, "export json " + path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject sheet = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject team1 = sheet["teams"].toArray()[0].toObject();
    EXPECT_EQ(team1["roster"].toObject()["players"].toArray()[0].toObject()["name"], "ANNA");
    EXPECT_FALSE(sheet["teams"].toArray()[1].toObject().contains("roster"));

    // The printed form's page of the teams after the page of sets: the copy's roster, and an
    // empty box for the team typed by hand.
    const QString pdf = QDir(driver->device().cacheFolder()).filePath("sheet.pdf");
    run(*driver, "export pdf " + pdf);
    constexpr double points = 72 / 25.4; // the form's millimetres inside its margins of 8
    const std::vector<PdfWord> words = pdfWords(pdf, 2);
    EXPECT_EQ(pdfLines(words, QRectF(8 * points, 24 * points, 70 * points, 178 * points)),
              (QStringList{"A LIONS", "No. Player", "7 ANNA C"}));
    EXPECT_EQ(pdfLines(words, QRectF(80 * points, 24 * points, 70 * points, 178 * points)),
              QStringList{"B HAWKS"});
}

} // namespace
