#include "platform/widgets/Label.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

class RunningScore : public ScoringTest
{
protected:
    QImage drawn(const Label &label)
    {
        const QRect area = label.mapRectToScene(label.boundingRect()).toAlignedRect();
        return driver->stage().grabScreen().copy(area);
    }
};

} // namespace

// A long set keeps its whole line, while its visuals get only the tail the row shows.
TEST_F(RunningScore, KeepsItsWholeLineAndDrawsItsTailAsTheWholeLineWouldBe)
{
    open({.lineups = false});
    QString teamA;
    for (int rally = 1; rally <= 60; ++rally) {
        tapAndWait(rally % 2 == 1 ? "addTeam1" : "addTeam2");
        teamA += rally % 2 == 1 ? QStringLiteral(" %1").arg((rally + 1) / 2) : QStringLiteral(" -");
    }
    EXPECT_EQ(run(*driver, "dump gamePlayManager.finalSet1AScore")["text"].toString(), teamA);

    auto *label = driver->stage().sceneRoot()->findChild<Label *>("finalSet1AScore");
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->showsTail());
    const QString shown = label->shownText();
    EXPECT_TRUE(shown.startsWith(QChar(0x2026)));
    EXPECT_LT(shown.size(), teamA.size() / 2);
    EXPECT_TRUE(teamA.endsWith(shown.mid(1)));
    const QImage tail = drawn(*label);
    label->setShowsTail(false);
    EXPECT_EQ(drawn(*label), tail);
}
