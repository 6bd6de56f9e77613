#include "records/SheetView.h"
#include "state/SceneNames.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The CSV's rows from the one whose third cell is `header` to the next empty row.
QJsonArray tableOf(const QJsonArray &rows, const QString &header)
{
    QJsonArray table;
    bool inside = false;
    for (const QJsonValue &row : rows) {
        if (row.toArray().isEmpty())
            inside = false;
        else if (row[2] == header)
            inside = true;
        else if (inside)
            table.append(row);
    }
    return table;
}

QStringList scoresOf(const QJsonArray &table)
{
    QStringList scores;
    for (const QJsonValue &row : table)
        scores.append(row[4].toString() + ":" + row[5].toString() + " " + row[6].toString());
    return scores;
}

// 3:2 after points for 1, 1, 2, 2 and 1; then team 2's point is taken back and scored again.
TEST(CorrectionsTest, APointTakenBackStaysOnEverySheetWithTheScoreAtWhichItWentAndNoRallyIsInvented)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchSetUp{});
    const auto tapAndWait = [&driver](const QString &button) {
        run(*driver, "frames 1");
        ::tapAndWait(*driver, button, "0.4");
    };
    for (const QString button :
         {"addTeam1", "addTeam1", "addTeam2", "addTeam2", "addTeam1", "lessTeam2", "addTeam2"})
        tapAndWait(button);
    ASSERT_EQ(run(*driver, "dump team1ScoreText")["text"].toString(), "3");
    ASSERT_EQ(run(*driver, "dump team2ScoreText")["text"].toString(), "2");

    QTemporaryDir folder;
    for (const QString format : {"csv", "json", "pdf"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, folder.path()));
    const QJsonArray journal = run(*driver, "journal")["events"].toArray();
    QString takenAt;
    for (const QJsonValue &event : journal)
        if (event["kind"] == "takeBack")
            takenAt = event["time"].toString();

    const QJsonArray rows = csvRows(folder.filePath("sheet.csv"));
    const QStringList rallies = scoresOf(tableOf(rows, "rally"));
    EXPECT_EQ(rallies,
              (QStringList{"1:0 EAGLES", "2:0 EAGLES", "2:1 EAGLES", "3:2 HAWKS", "3:2 EAGLES"}))
        << "the board's score at each rally and who served it then";
    const QJsonArray events = tableOf(rows, "event");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0][3], "HAWKS");
    EXPECT_EQ(events[0][4], "3");
    EXPECT_EQ(events[0][5], "2");
    EXPECT_TRUE(events[0][6].toString().startsWith("Point 2:2 (scored "))
        << events[0][6].toString().toStdString();
    EXPECT_TRUE(events[0][6].toString().endsWith(") taken back"));
    EXPECT_EQ(events[0][8].toString(), takenAt);

    const QJsonObject set = jsonFile(folder.filePath("sheet.json"))["sets"][0].toObject();
    EXPECT_EQ(set["rallies"].toArray().size(), 5);
    EXPECT_EQ(set["rallies"][3]["scoreB"], 2);
    EXPECT_EQ(set["rallies"][3]["server"], 2);
    const QJsonArray takenBack = set["takenBack"].toArray();
    ASSERT_EQ(takenBack.size(), 1);
    EXPECT_EQ(takenBack[0]["scorer"], 2);
    EXPECT_EQ(takenBack[0]["scoreA"], 2);
    EXPECT_EQ(takenBack[0]["scoreB"], 2);
    EXPECT_EQ(takenBack[0]["takenBack"]["scoreA"], 3);
    EXPECT_EQ(takenBack[0]["takenBack"]["scoreB"], 2);
    EXPECT_EQ(takenBack[0]["takenBack"]["time"], takenAt);

    const QString pdf = pdfText(folder.filePath("sheet.pdf"));
    EXPECT_TRUE(pdf.contains("Taken back: 2:2 of HAWKS at 3:2")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Set 1: point 2:2 of HAWKS taken back at 3:2"))
        << "the form's remarks";

    // The scoresheet page, from the history.
    for (const QString button : {"mainMenuBtn", "confirmationYesBtn"})
        ::tapAndWait(*driver, button);
    run(*driver, "wait 1");
    for (const QString button : {"openHistoryClick", "historyRow0"})
        ::tapAndWait(*driver, button);
    const SheetView *view = controller<SheetView>(driver->stage());
    ASSERT_TRUE(view);
    QStringList lines;
    for (const QVariant &block : view->blocks()) {
        const QString line = block.toMap()["text"].toString();
        if (line.contains("taken back"))
            lines.append(QString(line).remove(QChar(0x2068)).remove(QChar(0x2069)));
    }
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Point 2 : 2 of HAWKS taken back at 3 : 2, "))
        << lines[0].toStdString();
}

} // namespace
