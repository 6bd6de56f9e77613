#include "tests/scoring/ScoringFixture.h"
#include "tests/support/CaseName.h"

#include <QJsonArray>

// The officials' desk offers the players a side has on court by the match's rules: six indoors,
// four in a custom 4-a-side, the pair on the beach, each in its share of the six places' row;
// without substitutions no exceptional one is offered either, while sanctions are taken as
// anywhere.

namespace {

const QString desk = QStringLiteral("OfficiatingManager.");

struct CourtPicksCase
{
    const char *name;
    QStringList rules; // the driver's commands that choose them, for a match of 3 sets to 21
    int players;
    bool exceptional;
};

class CourtPicks : public ScoringTest, public ::testing::WithParamInterface<CourtPicksCase>
{
};

TEST_P(CourtPicks, TheDeskOffersOnlyThePlayersOnCourt)
{
    const CourtPicksCase &c = GetParam();
    for (const QString &command : c.rules)
        ASSERT_TRUE(run(*driver, command)["ok"].toBool()) << command.toStdString();
    open({.sets = 3, .points = 21});
    tapAndWait("openOfficiatingClick");
    for (const QString team : {"officiatingTeam2Click", "officiatingTeam1Click"}) {
        tapAndWait(team);
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(visible(desk + QStringLiteral("courtPlayer%1").arg(slot)), slot <= c.players)
                << team.toStdString() << " slot " << slot;
    }
    // The side's places share the six places' row, so that long names have room.
    const QJsonArray first = dump(desk + "courtPlayer1")["geometry"].toArray();
    const QJsonArray last =
        dump(desk + QStringLiteral("courtPlayer%1").arg(c.players))["geometry"].toArray();
    EXPECT_EQ(first[0].toDouble(), 30);
    EXPECT_EQ(last[0].toDouble() + last[2].toDouble(), 30 + 6 * 150 + 5 * 24);
    EXPECT_EQ(visible(desk + "exceptionalButton"), c.exceptional);
    // A hidden place cannot be tapped, as a finger could not.
    if (c.players < 6) {
        EXPECT_EQ(driver->execute(QStringLiteral("tap pickPlayer%1").arg(c.players + 1))["error"],
                  QStringLiteral("pickPlayer%1 is not shown").arg(c.players + 1));
    }

    // The last player on court is sanctioned as anywhere.
    tapAndWait(QStringLiteral("pickPlayer%1").arg(c.players));
    tapAndWait("warningClick");
    const QString player = QStringLiteral("P%1").arg(c.players);
    EXPECT_EQ(text(desk + QStringLiteral("courtPlayer%1Name").arg(c.players)), player);
    QStringList sanctioned;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
        if (event["kind"] == "sanction")
            sanctioned.append(event["player"].toString());
    }
    EXPECT_EQ(sanctioned, QStringList{player});
}

INSTANTIATE_TEST_SUITE_P(
    Desk, CourtPicks,
    ::testing::Values(CourtPicksCase{"Indoor", {}, 6, true},
                      CourtPicksCase{"Beach", {"rules beach"}, 2, false},
                      CourtPicksCase{"CustomFourASide",
                                     {"rules set sets 3", "rules set points 21",
                                      "rules set players 4", "rules set substitutions 3"},
                                     4,
                                     true},
                      CourtPicksCase{
                          "CustomWithoutSubstitutions",
                          {"rules set sets 3", "rules set points 21", "rules set substitutions 0"},
                          6,
                          false}),
    [](const auto &info) { return caseName(info.param.name); });

} // namespace
