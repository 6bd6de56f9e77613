// The pages and panels made with the menu keep no pictures while they are hidden: a button's
// rounded corners and a painted item's pixmap come when its page shows, and look as before then.
#include "platform/widgets/SignatureInk.h"
#include "tests/setup/MenuTest.h"

#include <QQuickItem>

namespace {

class HiddenPanels : public MenuTest
{
protected:
    // The corner radius of a button's face, its first child.
    double faceRadius(const QString &button)
    {
        const Widget *widget = widgetNamed(driver->stage(), button);
        if (!widget || widget->childItems().isEmpty())
            return -1;
        return widget->childItems().constFirst()->property("radius").toDouble();
    }
    SignatureInk *ink() { return driver->stage().sceneRoot()->findChild<SignatureInk *>(); }
};

} // namespace

TEST_F(HiddenPanels, AButtonRoundsItsCornersOnlyWhileItsPageShows)
{
    const struct
    {
        const char *button;
        double onNamePage;
        double onTossPage;
    } cases[] = {
        {"OnReadyClick", 28, 0},
        {"serveTeamAClick", 0, 28},
        {"openDetailsClick", 0, 28},
    };
    for (const auto &each : cases)
        EXPECT_EQ(faceRadius(each.button), each.onNamePage) << each.button;
    reach(SetUpPage::Toss);
    for (const auto &each : cases)
        EXPECT_EQ(faceRadius(each.button), each.onTossPage) << each.button;
}

TEST_F(HiddenPanels, TheSigningInkPaintsItsBoxOnlyWhileThePanelShows)
{
    ASSERT_NE(ink(), nullptr);
    EXPECT_EQ(ink()->textureSize(), QSize(1, 1)) << "hidden with the signing panel";
    reach(SetUpPage::Toss);
    tapAndWait("openDetailsClick");
    tapAndWait("openSigningClick");
    EXPECT_EQ(ink()->textureSize(), QSize()) << "the item's own size";

    // A stroke across the middle of the box shows in the window's picture.
    run(*driver, "draw signingPad 0.1 0.5 0.9 0.5");
    frames(1);
    const QPointF middle = ink()->mapToScene(QPointF(ink()->width() / 2, ink()->height() / 2));
    const QImage screen = driver->stage().grabScreen();
    const QPoint pixel(int(middle.x() * screen.width() / driver->stage().window().width()),
                       int(middle.y() * screen.height() / driver->stage().window().height()));
    EXPECT_EQ(QColor(screen.pixel(pixel)), ink()->property("color").value<QColor>());

    tapAndWait("signingDoneClick");
    EXPECT_EQ(ink()->textureSize(), QSize(1, 1)) << "hidden again";
}
