#include "tests/scoring/ScoringFixture.h"

#include "platform/widgets/Label.h"

#include <QJSValue>

namespace {

struct ScoreSize
{
    const char *what;
    int before; // team 1's score before its point; team 2 has as many
    bool fullSize;
};

const ScoreSize scoreSizes[] = {
    {"OneDigit", 0, true},
    {"TwoDigits", 98, true},
    {"AHundred", 99, false},
    {"ThreeNines", 998, false},
};

void PrintTo(const ScoreSize &size, std::ostream *out)
{
    *out << size.what;
}

// The text item that draws the label.
QQuickItem *drawnText(QQuickItem &label)
{
    for (QQuickItem *child : label.childItems()) {
        if (child->inherits("QQuickText"))
            return child;
    }
    return nullptr;
}

class ScoreSizeTest : public ScoringTest, public ::testing::WithParamInterface<ScoreSize>
{
};

class ScoreLabelTest : public ScoringTest
{
};

} // namespace

TEST_P(ScoreSizeTest, AScoreIsDrawnWholeAndAtFullSizeWhileItsDigitsFit)
{
    constexpr int fullSize = 395;
    constexpr int smallestScoreSize = 280;
    open({.sets = 3, .points = 25, .lineups = false});
    // Past deuce without a two-point lead the set runs on.
    setScore(GetParam().before, GetParam().before);
    pointFor(1);
    const QString score = QString::number(GetParam().before + 1);
    ASSERT_EQ(text("gamePlayManager.team1ScoreText"), score);

    auto *label = widgetNamed<Label>(driver->stage(), "gamePlayManager.team1ScoreText");
    ASSERT_TRUE(label);
    QQuickItem *drawn = drawnText(*label);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->property("truncated").toBool()) << "drawn as " << score.toStdString();
    const int pixelSize =
        drawn->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    if (GetParam().fullSize)
        EXPECT_EQ(pixelSize, fullSize);
    else
        EXPECT_GE(pixelSize, smallestScoreSize);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreSizeTest, ::testing::ValuesIn(scoreSizes),
                         [](const auto &info) { return std::string(info.param.what); });

// A score that shrank for its third digit is drawn at full size again once a point taken back
// leaves it two digits; the other team's score keeps its own size throughout.
TEST_F(ScoreLabelTest, AScoreBackToTwoDigitsIsDrawnAtFullSizeAgain)
{
    open({.sets = 3, .points = 25, .lineups = false});
    setScore(99, 99);
    const auto drawnSize = [&](const char *name) {
        auto *label = widgetNamed<Label>(driver->stage(), name);
        QQuickItem *drawn = label ? drawnText(*label) : nullptr;
        return drawn ? drawn->property("fontInfo").value<QJSValue>().property("pixelSize").toInt()
                     : 0;
    };
    pointFor(1);
    ASSERT_EQ(text("gamePlayManager.team1ScoreText"), "100");
    const int hundredSize = drawnSize("gamePlayManager.team1ScoreText");
    EXPECT_LT(hundredSize, 395);
    EXPECT_EQ(drawnSize("gamePlayManager.team2ScoreText"), 395);

    takeBackFrom(1);
    ASSERT_EQ(text("gamePlayManager.team1ScoreText"), "99");
    EXPECT_EQ(drawnSize("gamePlayManager.team1ScoreText"), 395);
    pointFor(2);
    ASSERT_EQ(text("gamePlayManager.team2ScoreText"), "100");
    EXPECT_EQ(drawnSize("gamePlayManager.team2ScoreText"), hundredSize);
    EXPECT_EQ(drawnSize("gamePlayManager.team1ScoreText"), 395);
}
