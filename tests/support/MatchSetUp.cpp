#include "tests/support/MatchSetUp.h"

#include "platform/store/Settings.h"
#include "tests/support/TestScenes.h"

#include <tuple>

void openMatch(SceneDriver &driver, const MatchSetUp &match)
{
    Settings &store = driver.settings();
    store.setInt("Set", match.sets);
    store.setInt("noOfPoints", match.points);
    store.setInt("CurrentSet", 1);
    store.setString("Team1Name", match.team1);
    store.setString("Team2Name", match.team2);
    store.setInt("toss", match.toss);
    store.setInt("choiceSelected", match.choice);
    store.setInt("serve", match.serve);
    store.setInt("Originalserve", match.serve);
    store.setInt("rotation", match.lineups ? 1 : 0);
    for (int slot = 1; match.lineups && slot <= 6; ++slot) {
        for (const auto &[letter, prefix, first] :
             {std::tuple{"A", "P", 0}, std::tuple{"B", "Q", 6}}) {
            const QString player = match.players.isEmpty()
                                       ? QStringLiteral("%1%2").arg(prefix).arg(slot)
                                       : match.players.value(first + slot - 1);
            store.setString(QStringLiteral("rotationInitial%1%2").arg(letter).arg(slot), player);
            store.setString(QStringLiteral("Team%1Name%2").arg(letter).arg(slot), player);
            if (slot == 1)
                store.setString(QStringLiteral("Team%1Name7").arg(letter), player);
        }
    }
    run(driver, "scene GamePlay");
}
