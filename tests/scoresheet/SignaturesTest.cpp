#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QString refusalOf(SceneDriver &driver, const QString &line)
{
    const QJsonObject answer = driver.execute(line);
    EXPECT_FALSE(answer["ok"].toBool()) << line.toStdString();
    return answer["error"].toString();
}

} // namespace

TEST(SignaturesTest, TheApprovalInOrderClosesTheMatchWhichThenRefusesEveryNewEvent)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchFormat{1, 25});
    EXPECT_TRUE(run(*driver, "sign captainA")["ok"].toBool()) << "before the match";
    EXPECT_EQ(refusalOf(*driver, "sign scorer"), "This signature comes after the match.");
    EXPECT_EQ(refusalOf(*driver, "sign captainA"), "This signature is given already.");
    EXPECT_EQ(refusalOf(*driver, "sign umpire"), "No one signs as umpire.");
    MatchPlayer player(3, [&driver]() -> SceneDriver & { return *driver; });
    while (player.step()) {
    }

    EXPECT_EQ(refusalOf(*driver, "sign referee1"),
              "The scorer signs first, then the 2nd referee, then the 1st referee.");
    run(*driver, "sign captainBAfter protest");
    run(*driver, "sign scorer");
    EXPECT_FALSE(run(*driver, "sign referee2")["closed"].toBool());
    EXPECT_TRUE(run(*driver, "sign referee1")["closed"].toBool());
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    ASSERT_GE(events.size(), 6);
    EXPECT_EQ(events.last()["role"], "referee1");
    EXPECT_EQ(events.last()["sealed"], events[events.size() - 2]["hash"])
        << "the approval keeps the chain's last hash";

    for (const QString line : {"sign coachA", "sign captainAAfter", "sign scorer"})
        EXPECT_EQ(refusalOf(*driver, line), "The match is closed: its approval is signed.");
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), events.size());
    EXPECT_TRUE(run(*driver, "matches")["matches"][0]["approved"].toBool()) << "for the history";

    QTemporaryDir folder;
    run(*driver, QStringLiteral("export json %1/sheet.json").arg(folder.path()));
    run(*driver, QStringLiteral("export pdf %1/sheet.pdf").arg(folder.path()));
    EXPECT_TRUE(run(*driver, "verify " + folder.filePath("sheet.json"))["ok"].toBool());
    const QString text = pdfText(folder.filePath("sheet.pdf"));
    EXPECT_TRUE(text.contains("Captain B signed under protest"));
    EXPECT_TRUE(text.contains(events.last()["sealed"].toString())) << "the seal printed";
}
