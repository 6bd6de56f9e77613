#include "live/CurrentSnapshot.h"
#include "platform/engine/Stage.h"
#include "state/SceneNames.h"
#include "teams/TeamBook.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/SceneTest.h"
#include "tests/support/SheetLines.h"
#include "tests/support/TeamsEntry.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList numbers{"7", "8", "9", "10", "11", "12"};
const QStringList names{"ANNA", "BEA", "CLEO", "DANA", "EVA", "FAY"};

QString isolated(const QString &text)
{
    return u'\u2068' + text + u'\u2069';
}

// A club's week as its scorer lives it: the team saved once on the Teams page, chosen from the
// name field, its line-up entered by taps on its players, a match played to its end.
class SavedTeamJourney : public SceneTest
{
protected:
    void saveLions()
    {
        openTeams(*driver);
        addTeam(*driver, "Lions");
        run(*driver, "type teamCode LIO");
        tapAndWait("shirtClick", "0.1");
        for (qsizetype at = 0; at < numbers.size(); ++at)
            addPlayer(*driver, numbers[at], names[at], at == 0 ? Marks::captain : Marks::none);
        addPlayer(*driver, "13", "GIA");
        addPlayer(*driver, "1", "LI", Marks::libero);
        leaveTeams();
    }
    void leaveTeams()
    {
        tapAndWait("editorBackClick");
        tapAndWait("teamsBackClick");
        tapAndWait("preferencesDoneClick");
    }

    // The field's edit begun by a finger, and the player of that caption tapped in the list of
    // buttons named so ("rosterA_0", "rosterA_1", ...).
    void pick(const QString &field, const QString &list, const QString &caption)
    {
        tapAndWait(field, "0");
        for (int row = 0; row < 20; ++row) {
            const QString button = list + QString::number(row);
            const Widget *shown = widgetNamed(driver->stage(), button);
            if (shown && shown->property("caption").toString() == caption) {
                tapAndWait(button, "0.1");
                return;
            }
        }
        ADD_FAILURE() << "no " << caption.toStdString() << " in " << list.toStdString();
    }

    // The court's place showing the entry, and the name drawn beside it (empty for none).
    QString nameBeside(const QString &entry)
    {
        for (const char *court : {"Left", "Right"}) {
            for (int slot = 1; slot <= 6; ++slot) {
                const auto found =
                    findWidget(driver->stage(),
                               QStringLiteral("gamePlayManager.rotation%1%2").arg(court).arg(slot));
                if (!std::holds_alternative<Widget *>(found))
                    continue;
                const Widget *place = std::get<Widget *>(found);
                if (place->property("text").toString() != entry)
                    continue;
                const auto *named = place->findChild<QQuickItem *>("namedPlace");
                const auto *name = place->findChild<QQuickItem *>("placeName");
                return named && name && named->isVisible() ? name->property("text").toString()
                                                           : QString();
            }
        }
        return QStringLiteral("(no place shows %1)").arg(entry);
    }
};

TEST_F(SavedTeamJourney, ASavedTeamIsChosenLinedUpByTapsAndNamedOnItsScoresheetAsItWasPlayed)
{
    makeDriver(SceneName::Splash);
    run(*driver, "start");
    run(*driver, "wait 6.2");
    saveLions();
    tapAndWait("historyBackClick");

    // A finger's tap puts the keyboard focus into a field only in the window that has it.
    driver->stage().window().requestActivate();
    run(*driver, "type editText1 li");
    tapAndWait("suggestion1_0", "0");
    EXPECT_EQ(text("editText1"), "LIONS");
    run(*driver, "type editText2 HAWKS");
    tapAndWait("OneSet");
    tapAndWait("FifteenPoints");
    walkSetUpTo(*driver, SetUpPage::LineupEntry);
    for (int slot = 1; slot <= 6; ++slot) {
        pick(QStringLiteral("teamA%1Click").arg(slot), "rosterA_",
             numbers[slot - 1] + u' ' + names[slot - 1]);
        EXPECT_EQ(stored(QStringLiteral("rotationInitialA%1").arg(slot)), numbers[slot - 1]);
    }
    typeLineup(*driver, 'B', {"21", "22", "23", "24", "25", "26"});
    tapAndWait("DoneClick");
    run(*driver, "wait 1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);

    // The court names the players beside their numbers; the live page knows the team's looks.
    EXPECT_EQ(nameBeside("7"), "ANNA");
    EXPECT_EQ(nameBeside("12"), "FAY");
    EXPECT_EQ(nameBeside("21"), "") << "a side typed by hand shows its entries alone";
    const QJsonObject lions =
        QJsonDocument::fromJson(currentSnapshot(driver->stage().services().match))
            .object()["teams"][0]
            .toObject();
    EXPECT_EQ(lions["code"], "LIO");
    EXPECT_TRUE(lions.contains("colour"));

    // On the officials' desk, players picked from the roster too: the libero named, number 13
    // for number 7, the libero in for number 11, a warning for number 8.
    tapAndWait("openOfficiatingClick", "0.3");
    pick("playerEntryEdit", "deskRoster_", "1 LI");
    tapAndWait("nameLiberoClick", "0.3");
    tapAndWait("pickPlayer1", "0.3");
    pick("playerEntryEdit", "deskRoster_", "13 GIA");
    tapAndWait("substituteClick", "0.3");
    tapAndWait("pickPlayer5", "0.3");
    tapAndWait("liberoClick", "0.3");
    tapAndWait("pickPlayer2", "0.3");
    tapAndWait("warningClick", "0.3");
    tapAndWait("officiatingCloseClick", "0.3");
    EXPECT_EQ(nameBeside("13"), "GIA");
    EXPECT_EQ(nameBeside("1"), "LI") << "the libero on court";

    for (int point = 0; point < 15; ++point)
        tapAndWait("addTeam1", "0.3");
    tapAndWait("resultOKBtn");
    tapAndWait("openScoresheetClick", "0.3");
    QStringList named;
    for (qsizetype at = 0; at < numbers.size(); ++at)
        named.append(isolated(numbers[at] + u' ' + names[at]));
    const QString lineup =
        QStringLiteral("Line-up %1: %2").arg(isolated("LIONS"), named.join(QStringLiteral(", ")));
    EXPECT_TRUE(sheetPageLines(driver->stage()).contains(lineup))
        << sheetPageLines(driver->stage()).join('\n').toStdString();
    const QString csvPath = QDir(driver->device().cacheFolder()).filePath("sheet.csv");
    run(*driver, "export csv " + csvPath);
    QFile csvFile(csvPath);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(csvFile.readAll());
    for (const char *decision : {"Libero named: 1 LI", "Substitution: 13 GIA for 7 ANNA",
                                 "Libero 1 LI in for 11 EVA", "Warning: 8 BEA"})
        EXPECT_TRUE(csv.contains(QString::fromUtf8(decision))) << decision << "\n"
                                                               << csv.toStdString();

    // Next week number 7 is ANNIE: the match played stays as it was played.
    tapAndWait("sheetBackClick", "0.3");
    tapAndWait("mainMenuFinalBtn");
    run(*driver, "wait 1");
    ASSERT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    openTeams(*driver);
    tapAndWait("teamRow0");
    const std::vector<Player> before = TeamBook(driver->teams()).team(1)->players;
    const auto seven = std::find_if(before.begin(), before.end(),
                                    [](const Player &player) { return player.number == 7; });
    ASSERT_NE(seven, before.end());
    tapAndWait(QStringLiteral("memberRow%1").arg(seven - before.begin()), "0.1");
    run(*driver, "type memberName ANNIE");
    tapAndWait("memberSaveClick", "0.1");
    const std::vector<Player> after = TeamBook(driver->teams()).team(1)->players;
    EXPECT_EQ(after[std::size_t(seven - before.begin())].name, "ANNIE");
    leaveTeams();
    tapAndWait("historyRow0");
    ASSERT_TRUE(visible("SheetView.sheetPage"));
    const QStringList later = sheetPageLines(driver->stage());
    EXPECT_TRUE(later.contains(lineup)) << later.join('\n').toStdString();
    EXPECT_FALSE(later.join('\n').contains("ANNIE"));
    const QString pdf = QDir(driver->device().cacheFolder()).filePath("sheet.pdf");
    run(*driver, "export pdf " + pdf);
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains("ANNA"));
    EXPECT_FALSE(printed.contains("ANNIE"));
}

} // namespace
