#include "tests/keyboard/KeyPress.h"
#include "tests/setup/MenuTest.h"

#include <QQuickItem>

namespace {

struct EnterCase
{
    const char *name;
    SetUpPage page;
    const char *pick; // tapped first, or empty
    Qt::Key key;
    QStringList shownAfter;
};

const EnterCase enterCases[] = {
    {"ReadyOnTheNamePage", SetUpPage::Name, "", Qt::Key_Return, {"serveScreen"}},
    {"OkOnTheTossPage", SetUpPage::Toss, "serveTeamAClick", Qt::Key_Return, {"choice1Screen"}},
    {"OkOnChoicePage1FromTheKeypad",
     SetUpPage::Choice1,
     "choice1ServeClick",
     Qt::Key_Enter,
     {"choice2Screen"}},
    {"OkOnChoicePage2",
     SetUpPage::Choice2,
     "choice2ReceiverClick",
     Qt::Key_Return,
     {"rotationScreen"}},
    {"NothingBeforeThePickShowsOk", SetUpPage::Toss, "", Qt::Key_Return, {"serveScreen"}},
    {"NothingOnTheLineupQuestion", SetUpPage::Lineup, "", Qt::Key_Return, {"rotationScreen"}},
};

class EnterKeyTest : public MenuTest, public ::testing::WithParamInterface<EnterCase>
{
};

} // namespace

TEST_P(EnterKeyTest, PressesThePagesConfirmButton)
{
    reach(GetParam().page);
    if (*GetParam().pick) {
        tapAndWait(QString::fromLatin1(GetParam().pick));
        frames(1);
    }
    pressKey(*driver, GetParam().key);
    // The press is delivered with the next frame; the menu's buttons act 0.5 s after it.
    run(*driver, "wait 0.6");
    EXPECT_EQ(shownPanels(), GetParam().shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, EnterKeyTest, ::testing::ValuesIn(enterCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MenuTest, TabAndShiftTabMoveBetweenTheNameFieldsAndEnterStillMeansReady)
{
    QQuickWindow &window = driver->stage().window();
    window.requestActivate();
    QQuickItem *first = nullptr;
    for (QQuickItem *item = window.contentItem()->nextItemInFocusChain(); item && !first;
         item = item->nextItemInFocusChain()) {
        if (item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
            first = item;
    }
    ASSERT_TRUE(first);
    first->forceActiveFocus(Qt::TabFocusReason);
    pressKey(*driver, Qt::Key_B);
    pressKey(*driver, Qt::Key_Tab);
    QQuickItem *second = window.activeFocusItem();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    pressKey(*driver, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.activeFocusItem(), first);

    frames(1);
    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"})
        << "a letter typed in a field presses nothing";
    pressKey(*driver, Qt::Key_Return);
    run(*driver, "wait 0.6");
    EXPECT_EQ(shownPanels(), QStringList{"serveScreen"});
}

TEST_F(MenuTest, ABackKeyPressedAndReleasedBetweenTwoFramesStillGoesBack)
{
    reach(SetUpPage::Toss);
    pressKey(*driver, Qt::Key_Escape);
    frames(2);
    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"});
}
