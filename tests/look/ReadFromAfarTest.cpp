#include "platform/store/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/TestScenes.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

#include <tuple>

namespace {

const QSize portrait{1080, 1920};
// A tablet on its side, a wide phone on its side, a laptop.
const QSize landscapes[] = {{1920, 1080}, {2400, 1080}, {1280, 800}, {1024, 768}, {2560, 1080}};

struct Score
{
    const char *name;
    const char *team1;
    const char *team2;
};
const Score scores[] = {
    {"OneDigit", "0", "7"}, {"TwoDigits", "25", "23"}, {"ThreeNines", "999", "999"}};

// The scoring screen of a match under way, in a window of that size, for a scorer across the court.
class ScoringScreen
{
public:
    explicit ScoringScreen(QSize window)
        : driver(SceneDriver::Options{testScenes(), "GamePlay", {}})
    {
        openMatch(driver, {.lineups = false});
        run(driver, QStringLiteral("window %1 %2").arg(window.width()).arg(window.height()));
    }

    template <typename T> T &widget(const QString &name)
    {
        return *widgetNamed<T>(driver.stage(), "gamePlayManager." + name);
    }
    // Where an item lies in the window, in the window's pixels.
    QRectF boxOf(const QQuickItem &item)
    {
        return item.mapRectToItem(driver.stage().window().contentItem(),
                                  QRectF(0, 0, item.width(), item.height()));
    }
    // The pixels of a score's digits as drawn: those of its label's colour within its label, with
    // the half of each anti-aliased edge that is more colour than background.
    QRect digitsOf(const QImage &screen, const QString &score)
    {
        QQuickItem &drawn = textOf(widget<Label>(score));
        const QColor colour = drawn.property("color").value<QColor>();
        const QColor background = screen.pixelColor(2, 2);
        const QRect box = boxOf(drawn).toAlignedRect() & screen.rect();
        QRect digits;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (isMostlyOf(screen.pixelColor(x, y), colour, background))
                    digits |= QRect(x, y, 1, 1);
            }
        }
        return digits;
    }
    static QQuickItem &textOf(QQuickItem &label)
    {
        for (QQuickItem *child : label.childItems()) {
            if (child->inherits("QQuickText"))
                return *child;
        }
        ADD_FAILURE() << "no text in " << label.objectName().toStdString();
        return label;
    }

    SceneDriver driver;

private:
    // On the line from the background to the colour, past its middle.
    static bool isMostlyOf(QColor pixel, QColor colour, QColor background)
    {
        const double d[] = {colour.redF() - background.redF(),
                            colour.greenF() - background.greenF(),
                            colour.blueF() - background.blueF()};
        const double p[] = {pixel.redF() - background.redF(), pixel.greenF() - background.greenF(),
                            pixel.blueF() - background.blueF()};
        const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length;
        double off = 0;
        for (int channel = 0; channel < 3; ++channel)
            off += std::pow(p[channel] - along * d[channel], 2);
        return along > 0.5 && off < 0.02 * length;
    }
};

class ScoresFromAfar : public ::testing::TestWithParam<std::tuple<QSize, Score>>
{
};

} // namespace

// Both scores whole inside their labels, the divider between them and each serve marker clear of
// every digit; on its side, digits of one or two at least 30 % of the window's height.
TEST_P(ScoresFromAfar, AreWholeApartAndClearOfTheServeMarkers)
{
    const QSize window = std::get<QSize>(GetParam());
    const Score score = std::get<Score>(GetParam());
    ScoringScreen screen(window);
    screen.widget<Label>("team1ScoreText").setText(score.team1);
    screen.widget<Label>("team2ScoreText").setText(score.team2);
    Widget &marker1 = screen.widget<Widget>("serveTxtA");
    Widget &marker2 = screen.widget<Widget>("serveTxtB");
    // The markers wear their team's colour: away while the digits are found.
    marker1.setShown(false);
    marker2.setShown(false);
    run(screen.driver, "frames 1");
    const QImage drawn = screen.driver.stage().grabScreen();
    const QRect digits1 = screen.digitsOf(drawn, "team1ScoreText");
    const QRect digits2 = screen.digitsOf(drawn, "team2ScoreText");
    ASSERT_FALSE(digits1.isEmpty());
    ASSERT_FALSE(digits2.isEmpty());

    for (const char *name : {"team1ScoreText", "team2ScoreText"}) {
        QQuickItem &text = ScoringScreen::textOf(screen.widget<Label>(name));
        EXPECT_FALSE(text.property("truncated").toBool()) << name;
        const QRectF label = screen.boxOf(text);
        const QRect digits = name == std::string("team1ScoreText") ? digits1 : digits2;
        EXPECT_TRUE(label.contains(QRectF(digits))) << name;
    }
    constexpr int clear = 2;
    for (Widget *marker : {&marker1, &marker2}) {
        const QRectF box = screen.boxOf(*marker).adjusted(-clear, -clear, clear, clear);
        EXPECT_FALSE(box.intersects(QRectF(digits1))) << marker->objectName().toStdString();
        EXPECT_FALSE(box.intersects(QRectF(digits2))) << marker->objectName().toStdString();
    }
    auto *divider = screen.driver.stage().sceneRoot()->findChild<QQuickItem *>("scoreDivider");
    ASSERT_TRUE(divider && divider->isVisible());
    const QRectF between = screen.boxOf(*divider);
    EXPECT_GE(between.left(), digits1.right() + clear);
    EXPECT_LE(between.right(), digits2.left() - clear);
    EXPECT_LT(between.top(), std::min(digits1.center().y(), digits2.center().y()));
    EXPECT_GT(between.bottom(), std::max(digits1.center().y(), digits2.center().y()));

    if (window.width() > window.height() && std::strlen(score.team1) < 3) {
        EXPECT_GE(digits1.height(), 0.3 * window.height());
        EXPECT_GE(digits2.height(), 0.3 * window.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScoresFromAfar,
                         ::testing::Combine(::testing::Values(portrait, landscapes[0],
                                                              landscapes[1], landscapes[2],
                                                              landscapes[3], landscapes[4]),
                                            ::testing::ValuesIn(scores)),
                         [](const auto &info) {
                             const QSize window = std::get<QSize>(info.param);
                             return std::to_string(window.width()) + "x" +
                                    std::to_string(window.height()) +
                                    std::get<Score>(info.param).name;
                         });

class ScoringScreenFromAfar : public ::testing::TestWithParam<QSize>
{
};

// Each team's count of sets won is in its colour, with the word under it.
TEST_P(ScoringScreenFromAfar, LabelsTheSetsWonInTheTeamsColours)
{
    ScoringScreen screen(GetParam());
    run(screen.driver, "frames 1");
    QList<QQuickItem *> captions;
    for (QQuickItem *item : screen.driver.stage().sceneRoot()->findChildren<QQuickItem *>()) {
        if (item->isVisible() && item->property("text").toString() == "SETS")
            captions.append(item);
    }
    for (int team : {1, 2}) {
        QQuickItem &count =
            ScoringScreen::textOf(screen.widget<Label>(QStringLiteral("setOwnTeam%1").arg(team)));
        QQuickItem &score = ScoringScreen::textOf(
            screen.widget<Label>(QStringLiteral("team%1ScoreText").arg(team)));
        EXPECT_EQ(count.property("color"), score.property("color")) << "team " << team;
        const QRectF box = screen.boxOf(count);
        EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                                [&](QQuickItem *caption) {
                                    const QRectF under = screen.boxOf(*caption);
                                    return under.left() <= box.center().x() &&
                                           box.center().x() <= under.right() &&
                                           std::abs(under.top() - box.bottom()) <
                                               0.05 * box.height();
                                }))
            << "team " << team;
    }
}

// A finger on a point button lights it at once; the point still comes 0.3 s after the release.
TEST_P(ScoringScreenFromAfar, ShowsAPressAtOnceAndActsWhenItAlwaysHas)
{
    ScoringScreen screen(GetParam());
    Button &button = screen.widget<Button>("team1Add");
    auto *pressedLook = button.findChild<QQuickItem *>("pressedLook");
    ASSERT_TRUE(pressedLook);
    QQuickWindow &window = screen.driver.stage().window();
    const QPointF centre = screen.boxOf(button).center();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, centre, centre, window.mapToGlobal(centre), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    EXPECT_FALSE(pressedLook->isVisible());
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(pressedLook->isVisible());
    run(screen.driver, "wait 0.5");
    EXPECT_EQ(screen.driver.settings().getInt("TeamAScore"), 0) << "nothing before the release";
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_FALSE(pressedLook->isVisible());
    run(screen.driver, "wait 0.25");
    EXPECT_EQ(screen.driver.settings().getInt("TeamAScore"), 0);
    run(screen.driver, "wait 0.1");
    EXPECT_EQ(screen.driver.settings().getInt("TeamAScore"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScoringScreenFromAfar, ::testing::Values(portrait, landscapes[0]),
                         [](const auto &info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });
