#include "records/SheetView.h"
#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/resilience/FullDisk.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/SceneTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString status(SceneDriver &driver)
{
    return run(driver, "dump sheetStatus")["text"].toString();
}

// Taps an export and lets frames run until the page says how it ended; the file is written on a
// worker thread in wall time, so the frames leave it a moment each.
QString exportFromPage(SceneDriver &driver, const QString &handler)
{
    tapAndWait(driver, handler, "0.3");
    for (int frame = 0; frame < 3000 && status(driver).startsWith("Saving"); ++frame) {
        QThread::msleep(2);
        run(driver, "frames 1");
    }
    return status(driver);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList documents(SceneDriver &driver)
{
    return QDir(driver.device().documents).entryList(QDir::Files);
}

// The page's point columns, set by set, as "scorer:score:server" a rally.
QStringList pageRallies(const SheetView &view)
{
    QStringList rallies;
    for (const QVariant &block : view.blocks()) {
        const QVariantMap map = block.toMap();
        if (map["kind"] != "points")
            continue;
        for (const QVariant &cell : map["cells"].toList()) {
            const QVariantMap rally = cell.toMap();
            const bool byA = !rally["a"].toString().isEmpty();
            rallies.append(QStringLiteral("%1:%2:%3")
                               .arg(byA ? 1 : 2)
                               .arg(rally[byA ? "a" : "b"].toString())
                               .arg(rally["server"].toInt()));
        }
    }
    return rallies;
}

QStringList jsonRallies(const QJsonObject &sheet)
{
    QStringList rallies;
    for (const QJsonValue &set : sheet["sets"].toArray()) {
        for (const QJsonValue &rally : set["rallies"].toArray()) {
            const int scorer = rally["scorer"].toInt();
            rallies.append(QStringLiteral("%1:%2:%3")
                               .arg(scorer)
                               .arg(rally[scorer == 1 ? "scoreA" : "scoreB"].toInt())
                               .arg(rally["server"].toInt()));
        }
    }
    return rallies;
}

class ScoresheetPageTest : public SceneTest, public ::testing::WithParamInterface<MatchFormat>
{
protected:
    void SetUp() override
    {
        driver = driverOn(SceneName::Splash);
        openMatch(*driver, GetParam());
        MatchPlayer player(11 + static_cast<std::uint32_t>(GetParam().sets),
                           [this]() -> SceneDriver & { return *driver; });
        while (player.step()) {
        }
    }
    QString path(const QString &name) const
    {
        return QDir(driver->device().cacheFolder()).filePath(name);
    }
};

} // namespace

TEST_P(ScoresheetPageTest, TheSummarysScoresheetShowsAndExportsWhatTheJournalHolds)
{
    tapAndWait("openScoresheetClick", "0.3");
    ASSERT_TRUE(run(*driver, "dump sheetPage")["visible"].toBool());
    run(*driver, "export json " + path("driver.json"));
    run(*driver, "export csv " + path("driver.csv"));
    const QJsonObject sheet = jsonFile(path("driver.json"));
    const SheetView *view = controller<SheetView>(driver->stage());
    ASSERT_TRUE(view);
    EXPECT_EQ(pageRallies(*view), jsonRallies(sheet));
    EXPECT_FALSE(jsonRallies(sheet).isEmpty());

    EXPECT_TRUE(exportFromPage(*driver, "exportCsvClick").startsWith("Saved in Documents as"));
    EXPECT_TRUE(exportFromPage(*driver, "exportJsonClick").startsWith("Saved in Documents as"));
    const QStringList files = documents(*driver);
    const QString start = sheet["start"].toString();
    const QString name = start.left(10) + u' ' + start.mid(11, 5).remove(u':') + " EAGLES - HAWKS.";
    ASSERT_EQ(files, (QStringList{name + "csv", name + "json"})) << files.join(", ").toStdString();
    const QDir folder(driver->device().documents);
    EXPECT_EQ(contents(folder.filePath(files[0])), contents(path("driver.csv")));
    EXPECT_EQ(contents(folder.filePath(files[1])), contents(path("driver.json")));
    EXPECT_EQ(rallyTable(csvRows(folder.filePath(files[0]))).size(), jsonRallies(sheet).size() + 1);
    const QJsonArray shared = run(*driver, "log")["events"].toArray();
    EXPECT_EQ(countEvents(shared, {{"type", "share"}}, "file", driver->device().documents), 2);

    tapAndWait("sheetBackClick", "0.3");
    EXPECT_FALSE(run(*driver, "dump sheetPage")["visible"].toBool());
    EXPECT_TRUE(run(*driver, "dump gamePlayManager.shareScreen")["visible"].toBool());
}

INSTANTIATE_TEST_SUITE_P(Formats, ScoresheetPageTest, ::testing::ValuesIn(everyFormat),
                         [](const auto &info) { return formatName(info.param); });

TEST(ScoresheetPageFailureTest, AFullDiskIsSaidOnThePageAndLeavesNoFile)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, {1, 25});
    for (int point = 0; point < 25; ++point)
        tapAndWait(*driver, "addTeam1", "0.3");
    tapAndWait(*driver, "resultOKBtn", "0.3");
    tapAndWait(*driver, "openScoresheetClick", "0.3");
    {
        const FullDisk full;
        EXPECT_TRUE(exportFromPage(*driver, "exportPdfClick").startsWith("Not saved: "))
            << status(*driver).toStdString();
    }
    EXPECT_EQ(documents(*driver), QStringList());
    EXPECT_TRUE(exportFromPage(*driver, "exportPdfClick").startsWith("Saved")) << "room again";
    EXPECT_EQ(documents(*driver).size(), 1);
}

namespace {

// A match scored by the scorer's steps, then left for the menu as the scorer would: the page of
// its history row, its CSV and its JSON show every rally and correction the journal holds.
struct ScoredMatch
{
    const char *name;
    MatchFormat format;
    // Taps, "type FIELD TEXT" into a field, or "restart": the app stopped and started again on its
    // store, and the match resumed from the name page's Resume.
    QStringList steps;
    const char *state;
    const char *lastRally; // scorer:score:server
    const char *leave;     // the buttons that reach the menu
    int corrections = 0;
};

QStringList alternate(int pairs, const QStringList &then)
{
    QStringList taps;
    for (int pair = 0; pair < pairs; ++pair)
        taps << "addTeam1"
             << "addTeam2";
    return taps + then;
}

// The in-match line-up panel: the second player of team 1 replaced.
const QStringList substitute{"onLeftRotationClick", "type rotationGamePlay.TeamA2 SUB",
                             "onDoneRotationGameplayClick"};

void PrintTo(const ScoredMatch &match, std::ostream *out)
{
    *out << match.name;
}

class ScoresheetFromHistoryTest : public SceneTest,
                                  public ::testing::WithParamInterface<ScoredMatch>
{
protected:
    void SetUp() override { driver = std::make_unique<SceneDriver>(options_); }
    void play(const QString &step)
    {
        if (step == u"restart") {
            driver.reset();
            driver = std::make_unique<SceneDriver>(options_);
            run(*driver, "start");
            run(*driver, "wait 6.2");
            tapAndWait("resumeMatchClick", "0.6");
        } else if (step.startsWith(u"type ")) {
            run(*driver, step);
            run(*driver, "frames 1");
        } else {
            tapAndWait(step, step.startsWith(u"addTeam") ? "0.3" : "0.5");
        }
    }

    QTemporaryDir folder_;
    const SceneDriver::Options options_{testScenes(), SceneName::Splash,
                                        folder_.filePath("store.sqlite")};
};

// The rallies of the CSV's rows, as pageRallies gives them.
QStringList csvRallies(const QJsonArray &rows)
{
    QStringList rallies;
    for (qsizetype row = 1; row < rows.size(); ++row) {
        const QJsonArray cells = rows[row].toArray();
        const int scorer = cells[3] == rows[0][4] ? 1 : 2;
        rallies.append(QStringLiteral("%1:%2:%3")
                           .arg(scorer)
                           .arg(cells[scorer == 1 ? 4 : 5].toString())
                           .arg(cells[6] == rows[0][4] ? 1 : 2));
    }
    return rallies;
}

// The journal's points as "scorer:score", and its corrections as the page words them.
QStringList journalPoints(const QJsonArray &events)
{
    QStringList points;
    for (const QJsonValue &event : events) {
        if (event["kind"] == "point")
            points.append(
                QStringLiteral("%1:%2")
                    .arg(event["team"].toInt())
                    .arg(event[event["team"].toInt() == 1 ? "scoreA" : "scoreB"].toInt()));
    }
    return points;
}

QStringList journalCorrections(const QJsonArray &events)
{
    QStringList corrections;
    for (const QJsonValue &event : events) {
        if (event["kind"] != "correction")
            continue;
        QStringList lineups;
        for (const char *team : {"lineupA", "lineupB"}) {
            QStringList entries;
            for (const QJsonValue &entry : event[team].toArray())
                entries.append(entry.toString());
            lineups.append(entries.join(", "));
        }
        corrections.append(QStringLiteral("Line-ups corrected at %1 : %2: %3")
                               .arg(event["scoreA"].toInt())
                               .arg(event["scoreB"].toInt())
                               .arg(lineups.join(" / ")));
    }
    return corrections;
}

// The page's correction lines, without the marks that isolate each name.
QStringList pageCorrections(const SheetView &view)
{
    QStringList corrections;
    for (const QVariant &block : view.blocks()) {
        const QString text = block.toMap()["text"].toString();
        if (text.startsWith("Line-ups corrected"))
            corrections.append(QString(text).remove(QChar(0x2068)).remove(QChar(0x2069)));
    }
    return corrections;
}

QStringList scoreOnly(QStringList rallies)
{
    for (QString &rally : rallies)
        rally = rally.section(u':', 0, 1);
    return rallies;
}

} // namespace

TEST_P(ScoresheetFromHistoryTest, AHistoryRowShowsItsMatchAndBackReturnsToTheHistory)
{
    const ScoredMatch &match = GetParam();
    openMatch(*driver, match.format);
    for (const QString &step : match.steps)
        play(step);
    run(*driver, "frames 1");
    for (const QString &button : QString::fromLatin1(match.leave).split(u' '))
        tapAndWait(button);
    run(*driver, "wait 1");
    tapAndWait("openHistoryClick");
    EXPECT_TRUE(run(*driver, "dump historyRow0/2")["text"].toString().endsWith(match.state));
    tapAndWait("historyRow0");
    ASSERT_TRUE(run(*driver, "dump sheetPage")["visible"].toBool());
    const SheetView *view = controller<SheetView>(driver->stage());
    ASSERT_TRUE(view);
    const QStringList rallies = pageRallies(*view);
    EXPECT_EQ(rallies.size(), match.steps.filter(QRegularExpression("^addTeam")).size());
    EXPECT_EQ(rallies.value(rallies.size() - 1), match.lastRally);
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    EXPECT_EQ(scoreOnly(rallies), journalPoints(events));
    EXPECT_EQ(pageCorrections(*view), journalCorrections(events));
    EXPECT_EQ(pageCorrections(*view).size(), match.corrections);

    ASSERT_TRUE(exportFromPage(*driver, "exportCsvClick").startsWith("Saved"));
    ASSERT_TRUE(exportFromPage(*driver, "exportJsonClick").startsWith("Saved"));
    const QStringList files = documents(*driver);
    ASSERT_EQ(files.size(), 2);
    const QDir folder(driver->device().documents);
    EXPECT_EQ(csvRallies(rallyTable(csvRows(folder.filePath(files[0])))), rallies);
    const QJsonObject sheet = jsonFile(folder.filePath(files[1]));
    EXPECT_EQ(jsonRallies(sheet), rallies);
    EXPECT_EQ(sheet["state"].toString(), match.state);
    QJsonArray corrections;
    for (const QJsonValue &set : sheet["sets"].toArray())
        for (const QJsonValue &correction : set["corrections"].toArray())
            corrections.append(correction);
    QJsonArray journaled;
    for (const QJsonValue &event : events)
        if (event["kind"] == "correction")
            journaled.append(event);
    ASSERT_EQ(corrections.size(), journaled.size());
    for (qsizetype index = 0; index < corrections.size(); ++index)
        for (const char *key : {"lineupA", "lineupB", "scoreA", "scoreB", "time"})
            EXPECT_EQ(corrections[index][QLatin1String(key)], journaled[index][QLatin1String(key)])
                << key << " " << index;

    tapAndWait("sheetBackClick", "0.3");
    EXPECT_FALSE(run(*driver, "dump sheetPage")["visible"].toBool());
    EXPECT_TRUE(run(*driver, "dump historyPage")["visible"].toBool());
}

INSTANTIATE_TEST_SUITE_P(
    Matches, ScoresheetFromHistoryTest,
    ::testing::Values(
        ScoredMatch{"OneSetToNil",
                    {1, 25},
                    QStringList(25, "addTeam2"),
                    "finished",
                    "2:25:2",
                    "resultOKBtn mainMenuFinalBtn"},
        ScoredMatch{"DeuceSet",
                    {1, 25},
                    alternate(24, {"addTeam2", "addTeam1", "addTeam1", "addTeam1"}),
                    "finished",
                    "1:27:1",
                    "resultOKBtn mainMenuFinalBtn"},
        ScoredMatch{"AbandonedAtTheMenu",
                    {3, 25},
                    alternate(5, {"addTeam1"}),
                    "abandoned",
                    "1:6:2",
                    "mainMenuBtn confirmationYesBtn"},
        ScoredMatch{"ResumedAfterARestart",
                    {1, 25},
                    alternate(3, QStringList{"restart"} + QStringList(22, "addTeam1")),
                    "finished",
                    "1:25:1",
                    "resultOKBtn mainMenuFinalBtn"},
        ScoredMatch{
            "LineupsCorrected",
            {1, 25},
            alternate(2, substitute + alternate(3, substitute + QStringList(20, "addTeam2"))),
            "finished",
            "2:25:2",
            "resultOKBtn mainMenuFinalBtn",
            2}),
    [](const auto &info) { return std::string(info.param.name); });
