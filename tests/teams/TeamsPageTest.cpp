#include "platform/widgets/GraphemeCut.h"
#include "state/SceneNames.h"
#include "teams/ShirtColours.h"
#include "tests/support/HardStrings.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TeamsEntry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TeamsPageTest : public SceneTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::MainMenu);
        run(*driver, "start");
        frames(60);
        openTeams(*driver);
    }

    QJsonArray teams() { return run(*driver, "teams")["teams"].toArray(); }
    QJsonArray players() { return teams()[0].toObject()["players"].toArray(); }
    QString refusal() { return text("TeamsPage.editorNote"); }
    // How many requests of the purpose the file picker had, starting in the documents folder.
    int pickedIn(const char *purpose)
    {
        return recorded({{"type", "file-picker"},
                         {"purpose", purpose},
                         {"folder", driver->device().documents},
                         {"pattern", "*.csv"}});
    }
};

TEST_F(TeamsPageTest, AddsATeamItsPlayersAndItsStaffAsTheyAreTyped)
{
    EXPECT_TRUE(visible("TeamsPage.teamsScreen"));
    addTeam(*driver, "LIONS");
    run(*driver, "type teamCode lio");
    addPlayer(*driver, "7", "ANNA", Marks::captain);
    addPlayer(*driver, "1", "LI", Marks::libero);
    tapAndWait("memberKindClick", "0");
    frames(1);
    EXPECT_FALSE(visible("TeamsPage.memberNumber"));
    EXPECT_FALSE(visible("TeamsPage.captainToggle"));
    run(*driver, "type memberName MARIA");
    tapAndWait("memberSaveClick", "0");
    frames(1);

    const QJsonObject lions = teams()[0].toObject();
    EXPECT_EQ(lions["name"], "LIONS");
    EXPECT_EQ(lions["code"], "LIO");
    EXPECT_EQ(
        lions["players"].toArray(),
        QJsonArray(
            {QJsonObject{{"number", 7}, {"name", "ANNA"}, {"captain", true}, {"libero", false}},
             QJsonObject{{"number", 1}, {"name", "LI"}, {"captain", false}, {"libero", true}}}));
    EXPECT_EQ(lions["staff"].toArray(),
              QJsonArray({QJsonObject{{"role", "headCoach"}, {"name", "MARIA"}}}));
    EXPECT_EQ(text("memberRow0/0"), QStringLiteral("7 \u2068ANNA\u2069  (C)"));
    EXPECT_EQ(refusal(), "");
}

// Each refusal names its rule in one line, and the team stays as it was.
TEST_F(TeamsPageTest, RefusesWhatBreaksARuleInOneLineAndChangesNothing)
{
    addTeam(*driver, "LIONS");
    addPlayer(*driver, "7", "ANNA", Marks::captain);
    addPlayer(*driver, "1", "LI", Marks::libero);
    addPlayer(*driver, "2", "MO", Marks::libero);
    const QJsonArray before = players();
    const struct
    {
        QString number;
        Marks marks;
        const char *refusal;
    } refused[] = {
        {"7", Marks::none, "Number 7 is already in the team"},
        {"8", Marks::captain, "A team has one captain"},
        {"9", Marks::libero, "A team has at most two liberos"},
        {"0", Marks::none, "A shirt number is from 1 to 99"},
        {"X", Marks::none, "A shirt number is from 1 to 99"},
    };
    for (const auto &[number, marks, expected] : refused) {
        addPlayer(*driver, number, "BEA", marks);
        EXPECT_EQ(refusal().toStdString(), expected);
        EXPECT_EQ(players(), before) << number.toStdString();
        // The refused entry stays for the scorer to correct; the next case starts unmarked.
        EXPECT_EQ(dump("TeamsPage.memberName")["text"], "BEA");
        if (marks != Marks::none)
            run(*driver, marks == Marks::captain ? "tap captainClick" : "tap liberoClick");
    }
    run(*driver, "type teamName ");
    EXPECT_EQ(refusal(), "A team needs a name");
    EXPECT_EQ(teams()[0].toObject()["name"], "LIONS");
}

TEST_F(TeamsPageTest, EditsAPlayerInPlaceAndRemovesOne)
{
    addTeam(*driver, "LIONS");
    addPlayer(*driver, "7", "ANNA");
    addPlayer(*driver, "12", "BEA");
    tapAndWait("memberRow1", "0");
    frames(1);
    EXPECT_EQ(dump("TeamsPage.memberNumber")["text"], "12");
    addPlayer(*driver, "14", "BEATRIZ", Marks::captain);
    EXPECT_EQ(
        players()[1].toObject(),
        QJsonObject({{"number", 14}, {"name", "BEATRIZ"}, {"captain", true}, {"libero", false}}));
    tapAndWait("memberRemove0", "0");
    frames(1);
    EXPECT_EQ(players().size(), 1);
    EXPECT_EQ(players()[0].toObject()["number"], 14);
}

TEST_F(TeamsPageTest, RenamesAndDeletesATeamAfterOneQuestion)
{
    addTeam(*driver, "LIONS");
    tapAndWait("editorBackClick");
    addTeam(*driver, "TIGERS");
    run(*driver, "type teamName BEARS");
    tapAndWait("editorBackClick");
    EXPECT_EQ(text("teamRow1/0"), "BEARS");

    tapAndWait("teamDelete0");
    EXPECT_TRUE(visible("TeamsPage.deleteTeamScreen"));
    EXPECT_EQ(text("TeamsPage.deleteTeamText"),
              QStringLiteral("Delete \u2068LIONS\u2069 and its roster?"));
    tapAndWait("deleteTeamNoClick");
    EXPECT_EQ(teams().size(), 2);
    tapAndWait("teamDelete0");
    tapAndWait("deleteTeamYesClick");
    EXPECT_FALSE(visible("TeamsPage.deleteTeamScreen"));
    ASSERT_EQ(teams().size(), 1);
    EXPECT_EQ(teams()[0].toObject()["name"], "BEARS");
    EXPECT_EQ(text("teamRow0/0"), "BEARS");
}

TEST_F(TeamsPageTest, TheBackKeyLeavesOnePageAtATime)
{
    addTeam(*driver, "LIONS");
    tapAndWait("editorBackClick");
    tapAndWait("teamDelete0");
    for (const char *page : {"TeamsPage.deleteTeamScreen", "TeamsPage.teamsScreen",
                             "PreferencesPage.preferencesScreen"}) {
        EXPECT_TRUE(visible(page)) << page;
        run(*driver, "back 0");
        run(*driver, "wait 1.1");
        EXPECT_FALSE(visible(page)) << page;
    }
    EXPECT_EQ(teams().size(), 1);
}

// The shirt button goes round the palette; a colour too dark to read as text says it is drawn
// lighter, and the team keeps the colour chosen.
TEST_F(TeamsPageTest, ChoosesShirtColoursAndSaysWhenOneIsDrawnLighter)
{
    addTeam(*driver, "LIONS");
    tapAndWait("shirtClick", "0");
    frames(1);
    EXPECT_EQ(teams()[0].toObject()["colour"], "#ffd600");
    EXPECT_EQ(refusal(), "");
    const QString navy = ShirtColours::shirtOf("#13235b").colour.name();
    while (teams()[0].toObject()["colour"] != navy) {
        tapAndWait("shirtClick", "0");
        frames(1);
    }
    EXPECT_EQ(refusal(), "Navy is drawn lighter on the screens, so that it reads");
    tapAndWait("liberoShirtClick", "0");
    frames(1);
    EXPECT_EQ(teams()[0].toObject()["liberoColour"], "#ffd600");
    EXPECT_EQ(teams()[0].toObject()["colour"], navy);
}

// The editor's CSV button writes the team's sheet into the documents folder, where it reads back.
TEST_F(TeamsPageTest, ExportsTheTeamIntoTheDocumentsFolder)
{
    tapAndWait("addTeamClick");
    tapAndWait("exportTeamClick");
    EXPECT_EQ(refusal(), "A team needs a name");
    run(*driver, "type teamName LIONS/B");
    addPlayer(*driver, "7", "ANNA");
    tapAndWait("exportTeamClick");
    EXPECT_EQ(refusal(), QStringLiteral("Saved \u2068LIONSB.csv\u2069"));
    const QString path = QDir(driver->device().documents).filePath("LIONSB.csv");
    EXPECT_EQ(run(*driver, "team import " + path)["players"], 1);
    EXPECT_EQ(teams()[1].toObject()["name"], "LIONS/B");
}

// The import page lists the documents folder's CSV files; a good one becomes a team, a bad one
// says its line and adds nothing.
TEST_F(TeamsPageTest, ImportsACsvFileOfTheDocumentsFolder)
{
    const QDir documents(driver->device().documents);
    ASSERT_TRUE(documents.mkpath("."));
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(documents.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("Lions.csv", "number;name\n7;ANNA\n1;LI\n");
    tapAndWait("openImportClick");
    EXPECT_EQ(text("TeamsPage.importNote"), "");
    tapAndWait("importRow0");
    EXPECT_EQ(text("TeamsPage.importNote"),
              QStringLiteral("Saved \u2068Lions\u2069 with 2 players"));
    write("Bad.csv", "number,name\n7,ANNA\n7,BEA\n");
    tapAndWait("importBackClick");
    tapAndWait("openImportClick");
    for (int row = 0; row < 2; ++row) {
        if (text(QStringLiteral("importRow%1/0").arg(row)) == "Bad.csv")
            tapAndWait(QStringLiteral("importRow%1").arg(row));
    }
    EXPECT_EQ(text("TeamsPage.importNote"),
              QStringLiteral(
                  "\u2068Bad.csv\u2069 not imported: line 3: Number 7 is already in the team"));
    tapAndWait("importBackClick");
    ASSERT_EQ(teams().size(), 1);
    EXPECT_EQ(text("teamRow0/0"), "Lions");
}

// In German the page's refusals, notes and colours are German; the team is stored as in English
// and a sheet's fault is answered to the driver in English.
TEST_F(TeamsPageTest, SpeaksTheScorersLanguageAndStoresTheTeamAsInEnglish)
{
    run(*driver, "language de");
    addTeam(*driver, "LIONS");
    addPlayer(*driver, "7", "ANNA");
    addPlayer(*driver, "7", "BEA");
    EXPECT_EQ(refusal(), "Nummer 7 ist schon im Team");
    const QString navy = ShirtColours::shirtOf("#13235b").colour.name();
    while (teams()[0].toObject()["colour"] != navy) {
        tapAndWait("shirtClick", "0");
        frames(1);
    }
    EXPECT_EQ(refusal(),
              "Marineblau wird auf den Bildschirmen heller gezeichnet, damit es lesbar ist");

    const QDir documents(driver->device().documents);
    ASSERT_TRUE(documents.mkpath("."));
    QFile bad(documents.filePath("Bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("number,name\n7,ANNA\n7,BEA\n");
    bad.close();
    tapAndWait("editorBackClick");
    tapAndWait("openImportClick");
    tapAndWait("importRow0");
    EXPECT_EQ(text("TeamsPage.importNote"),
              QStringLiteral("\u2068Bad.csv\u2069 nicht importiert: Zeile 3: Nummer 7 ist schon im "
                             "Team"));
    EXPECT_EQ(driver->execute("team import " + bad.fileName())["error"],
              "line 3: Number 7 is already in the team");
}

// Every hard string in every field: no crash, and what is stored is cut between graphemes.
TEST_F(TeamsPageTest, EveryFieldTakesTheHardStrings)
{
    addTeam(*driver, "LIONS");
    int number = 0;
    for (const QString &text : hardStrings()) {
        for (const char *field : {"teamName", "teamCode", "memberNumber", "memberName"})
            run(*driver, QStringLiteral("type %1 %2").arg(field, text));
        run(*driver, "type memberNumber " + QString::number(++number % 20 + 1));
        run(*driver, "tap memberSaveClick");
        frames(1);
        const QJsonObject team = teams()[0].toObject();
        const QString name = team["name"].toString();
        if (!text.trimmed().isEmpty()) {
            EXPECT_EQ(name, cutBetweenGraphemes(text, 25)) << number;
        }
        EXPECT_LE(team["code"].toString().size(), 3) << number;
    }
    EXPECT_LE(players().size(), 20);
}

// The platform's file picker: a sheet from anywhere, and the export where the scorer chose.
TEST_F(TeamsPageTest, AFileChosenAnywhereIsImportedAndACancelImportsNothing)
{
    QTemporaryDir elsewhere;
    const QString sheet = QDir(elsewhere.path()).filePath("Hawks.csv");
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("number,name\n3,CARA\n");
    file.close();

    tapAndWait("openImportClick");
    driver->filePicker().answerNextWith(QString());
    tapAndWait("importOtherClick");
    EXPECT_EQ(pickedIn("open"), 1);
    EXPECT_TRUE(teams().isEmpty());
    EXPECT_EQ(text("TeamsPage.importNote"), "No CSV file in the documents folder");

    driver->filePicker().answerNextWith(sheet);
    tapAndWait("importOtherClick");
    EXPECT_EQ(text("TeamsPage.importNote"),
              QStringLiteral("Saved \u2068Hawks\u2069 with 1 players"));
    EXPECT_EQ(teams().size(), 1);
}

TEST_F(TeamsPageTest, TheExportOffersTheTeamsNameAndWritesWhereTheScorerChose)
{
    QTemporaryDir elsewhere;
    tapAndWait("addTeamClick");
    run(*driver, "type teamName LIONS");
    addPlayer(*driver, "7", "ANNA");
    const QString chosen = QDir(elsewhere.path()).filePath("For the coach.csv");
    driver->filePicker().answerNextWith(chosen);
    tapAndWait("exportTeamClick");
    EXPECT_EQ(pickedIn("save"), 1);
    EXPECT_EQ(recorded({{"type", "file-picker"}, {"name", "LIONS.csv"}}), 1);
    EXPECT_EQ(refusal(), QStringLiteral("Saved \u2068For the coach.csv\u2069"));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(QDir(driver->device().documents).filePath("LIONS.csv")));
}

} // namespace
