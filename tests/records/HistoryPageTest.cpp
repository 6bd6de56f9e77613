#include "platform/store/Journal.h"
#include "records/HistoryRows.h"
#include "state/SceneNames.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

// Finished matches written straight into the journal, numbered from 1, the newest last.
void keepMatches(Journal &journal, int count)
{
    for (int id = 1; id <= count; ++id) {
        journal.backend().write(JournalMatch{id,
                                             JournalState::finished,
                                             {{"team1", QStringLiteral("A%1").arg(id)},
                                              {"team2", QStringLiteral("B%1").arg(id)},
                                              {"setsA", 2},
                                              {"setsB", 1},
                                              {"started", "2026-12-23T14:05:00.000"}}});
    }
}

QQuickItem *historyList(SceneDriver &driver)
{
    return driver.stage().sceneRoot()->findChild<QQuickItem *>("historyList");
}

int rowsRead(SceneDriver &driver)
{
    return historyList(driver)->property("count").toInt();
}

void openHistory(SceneDriver &driver)
{
    run(driver, "wait 6.1");
    tapAndWait(driver, "openHistoryClick");
}

// The row's first name.
QString rowText(SceneDriver &driver, int row)
{
    return run(driver, QStringLiteral("dump historyRow%1/0").arg(row))["text"].toString();
}

QStringList matchIds(SceneDriver &driver)
{
    QStringList ids;
    for (const QJsonValue &match : run(driver, "matches")["matches"].toArray())
        ids.append(QString::number(match["id"].toInteger()));
    return ids;
}

} // namespace

TEST(HistoryPageTest, ListsTheNewestFirstAndReadsTheJournalAPageAtATime)
{
    auto driver = driverOn(SceneName::Splash);
    keepMatches(driver->journal(), 300);
    openHistory(*driver);
    EXPECT_FALSE(run(*driver, "dump nameScreen")["shown"].toBool());
    EXPECT_EQ(rowText(*driver, 0), "A300");
    EXPECT_EQ(rowText(*driver, 1), "A299");
    EXPECT_EQ(run(*driver, "dump historyRow0/2")["text"].toString(),
              "23-12-2026 14:05   2 : 1   finished");
    EXPECT_LE(rowsRead(*driver), 2 * HistoryRows::pageSize) << "the pages the first screen needs";

    // The rest comes a page at a time as the list nears its end: it asks by a posted event, which
    // the app's loop delivers between frames.
    QQuickItem *list = historyList(*driver);
    int before = rowsRead(*driver);
    for (int scroll = 0; scroll < 20 && rowsRead(*driver) < 300; ++scroll) {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        run(*driver, "dump historyBack"); // lays the list out, as a drawn frame would
        QCoreApplication::sendPostedEvents();
        EXPECT_LE(rowsRead(*driver) - before, HistoryRows::pageSize) << "a page at most at a time";
        before = rowsRead(*driver);
    }
    EXPECT_EQ(rowsRead(*driver), 300);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_EQ(run(*driver, "dump historyRow299/0")["text"].toString(), "A1");

    tapAndWait(*driver, "historyBackClick");
    EXPECT_TRUE(run(*driver, "dump nameScreen")["shown"].toBool());
    EXPECT_FALSE(run(*driver, "dump historyPage")["shown"].toBool());
}

TEST(HistoryPageTest, DeletesAMatchOnlyWhenYesConfirms)
{
    auto driver = driverOn(SceneName::Splash);
    keepMatches(driver->journal(), 3);
    openHistory(*driver);

    tapAndWait(*driver, "historyDelete1");
    EXPECT_TRUE(run(*driver, "dump deleteScreen")["shown"].toBool());
    EXPECT_EQ(run(*driver, "dump deleteText")["text"].toString(),
              "Delete the match of 23-12-2026 14:05 from the history?");
    tapAndWait(*driver, "deleteNoClick");
    EXPECT_FALSE(run(*driver, "dump deleteScreen")["shown"].toBool());
    EXPECT_EQ(matchIds(*driver), (QStringList{"3", "2", "1"})) << "No keeps it";

    tapAndWait(*driver, "historyDelete1");
    tapAndWait(*driver, "deleteYesClick");
    EXPECT_EQ(matchIds(*driver), (QStringList{"3", "1"}));
    EXPECT_EQ(rowsRead(*driver), 2);
    EXPECT_EQ(rowText(*driver, 1), "A1");
    EXPECT_TRUE(driver->journal().backend().events(2).empty());
}

TEST(HistoryPageTest, KeepsEveryMatchAndEveryDeletionAcrossARestart)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.sqlite");
    {
        SceneDriver driver({testScenes(), SceneName::Splash, path});
        run(driver, "start");
        keepMatches(driver.journal(), 200);
        openHistory(driver);
        tapAndWait(driver, "historyDelete0");
        tapAndWait(driver, "deleteYesClick");
    }
    SceneDriver driver({testScenes(), SceneName::Splash, path});
    run(driver, "start");
    openHistory(driver);
    EXPECT_EQ(driver.journal().backend().matchCount(), 199);
    EXPECT_EQ(rowText(driver, 0), "A199");
    EXPECT_LE(rowsRead(driver), 2 * HistoryRows::pageSize);
}

// The back key goes back a page at a time, as each page's own Back or No does, and asks to quit
// only from the name page.
TEST(HistoryPageTest, TheBackKeyLeavesEachPageItOpened)
{
    auto driver = driverOn(SceneName::Splash);
    keepMatches(driver->journal(), 2);
    openHistory(*driver);
    const auto back = [&driver] {
        run(*driver, "back 0");
        run(*driver, "wait 1.1"); // the button's wait, and the back key's own second
    };
    const auto shown = [&driver](const char *name) {
        return run(*driver, QStringLiteral("dump %1").arg(name))["shown"].toBool();
    };

    tapAndWait(*driver, "historyRow0");
    ASSERT_TRUE(shown("sheetPage"));
    back();
    EXPECT_FALSE(shown("sheetPage"));
    EXPECT_TRUE(shown("historyPage"));

    tapAndWait(*driver, "historyDelete0");
    back();
    EXPECT_FALSE(shown("deleteScreen"));
    EXPECT_EQ(matchIds(*driver), (QStringList{"2", "1"})) << "the back key answers No";

    back();
    EXPECT_FALSE(shown("historyPage"));
    EXPECT_TRUE(shown("nameScreen"));
    EXPECT_FALSE(shown("confirmationScreen"));
}
