#include "match/MatchDetails.h"
#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "platform/store/Journal.h"
#include "state/SceneNames.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/HardStrings.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QJsonObject detailsOf(SceneDriver &driver)
{
    return run(driver, "details")["details"].toObject();
}

// The CSV's details table: its rows after the header "detail".
QJsonArray detailTable(const QJsonArray &rows)
{
    QJsonArray table;
    bool inside = false;
    for (const QJsonValue &row : rows) {
        if (row.toArray().isEmpty())
            inside = false;
        else if (row[0] == "detail")
            inside = true;
        else if (inside)
            table.append(row);
    }
    return table;
}

} // namespace

TEST(MatchDetailsTest, DetailsNotedBeforeTheMatchFollowItsOpeningAndALaterChangeIsAnEventOfItsOwn)
{
    auto driver = driverOn(SceneName::Splash);
    run(*driver, "details competition National League");
    run(*driver, "details referee1 Anna Berg (SWE)");
    EXPECT_EQ(detailsOf(*driver)["competition"], "National League") << "waiting for the match";
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), 0);

    openMatch(*driver, MatchSetUp{});
    tapAndWait(*driver, "addTeam1", "0.4");
    run(*driver, "details hall Sports Hall  North");
    run(*driver, "details competition National Cup");
    run(*driver, "details referee1");
    run(*driver, "details scorer Carl Dahl");
    run(*driver, "details remarks Net height checked");
    tapAndWait(*driver, "addTeam2", "0.4");
    const QJsonObject details = detailsOf(*driver);
    EXPECT_EQ(details, (QJsonObject{{"competition", "National Cup"},
                                    {"hall", "Sports Hall  North"},
                                    {"scorer", "Carl Dahl"},
                                    {"remarks", "Net height checked"}}))
        << "the latest of each, a field cleared gone, the text's spaces kept";

    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    ASSERT_GE(events.size(), 4);
    EXPECT_EQ(events[0]["kind"], "setup");
    EXPECT_EQ(events[1]["kind"], "detail");
    EXPECT_EQ(events[2]["kind"], "detail");
    int changes = 0;
    for (const QJsonValue &event : events)
        changes += event["kind"] == "detail" ? 1 : 0;
    EXPECT_EQ(changes, 7);

    QTemporaryDir folder;
    for (const QString format : {"csv", "json", "pdf"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, folder.path()));
    const QJsonObject json = jsonFile(folder.filePath("sheet.json"));
    EXPECT_EQ(json["details"].toObject(), details);
    EXPECT_EQ(json["sets"][0]["rallies"].toArray().size(), 2) << "no rally from a detail";
    EXPECT_EQ(json["start"], events[0]["time"]) << "a detail is no moment of play";
    EXPECT_EQ(
        detailTable(csvRows(folder.filePath("sheet.csv"))),
        (QJsonArray{QJsonArray{"competition", "National Cup"},
                    QJsonArray{"hall", "Sports Hall  North"}, QJsonArray{"scorer", "Carl Dahl"},
                    QJsonArray{"remarks", "Net height checked"}}));
    // On the form: the header's details, the scorer's name in the approval box, the remarks.
    const QString text = pdfText(folder.filePath("sheet.pdf"));
    for (const QString shown : {"National Cup", "Sports Hall", "Carl Dahl", "Net height checked"})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(run(*driver, "verify " + folder.filePath("sheet.json"))["ok"].toBool());
}

TEST(MatchDetailsTest, AnUnknownFieldIsRefusedAndChangesNothing)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchSetUp{});
    const qsizetype before = run(*driver, "journal")["events"].toArray().size();
    for (const QString line : {"details stadium X", "details Competition X", "details remark X"})
        EXPECT_FALSE(driver->execute(line)["ok"].toBool()) << line.toStdString();
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), before);
}

TEST(MatchDetailsTest, EveryFieldKeepsHardTextsAsTheExportsWriteThem)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchSetUp{});
    const QStringList hard = hardStrings();
    QJsonObject expected;
    for (qsizetype index = 0; index < MatchDetails::fields.size(); ++index) {
        const QString &field = MatchDetails::fields[index];
        const QString text = hard[(index * 7) % hard.size()];
        run(*driver, "details " + field + " " + text);
        if (!MatchDetails::keptText(field, text).isEmpty())
            expected.insert(field, MatchDetails::keptText(field, text));
    }
    const QJsonObject details = detailsOf(*driver);
    EXPECT_EQ(details, expected);
    QTemporaryDir folder;
    run(*driver, QStringLiteral("export json %1/sheet.json").arg(folder.path()));
    run(*driver, QStringLiteral("export pdf %1/sheet.pdf").arg(folder.path()));
    const QJsonObject json = jsonFile(folder.filePath("sheet.json"))["details"].toObject();
    EXPECT_EQ(json.keys(), expected.keys());
    EXPECT_TRUE(run(*driver, "verify " + folder.filePath("sheet.json"))["ok"].toBool());
}

// The fold gives the same match with or without the details among its events.
TEST(MatchDetailsTest, DetailsLeaveTheFoldAsItWas)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchSetUp{});
    for (const QString button : {"addTeam1", "addTeam2", "addTeam2"}) {
        run(*driver, "details remarks after " + button);
        tapAndWait(*driver, button, "0.4");
    }
    std::vector<JournalEntry> events = driver->journal().events();
    const MatchState withDetails = foldMatch(events);
    std::erase_if(events, [](const JournalEntry &entry) { return entry.kind == "detail"; });
    EXPECT_EQ(foldMatch(events), withDetails);
}
