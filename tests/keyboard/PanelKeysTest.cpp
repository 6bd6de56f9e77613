#include "platform/engine/PointerInput.h"
#include "platform/widgets/TextField.h"
#include "tests/keyboard/KeyPress.h"
#include "tests/scoring/ScoringFixture.h"

#include <QQuickItem>

namespace {

// The scoring screen in the window that has the keyboard, as on a desktop.
class PanelKeysTest : public ScoringTest
{
protected:
    void SetUp() override
    {
        ScoringTest::SetUp();
        window().requestActivate();
        QCoreApplication::processEvents();
    }
    QQuickWindow &window() { return driver->stage().window(); }
    // A click into the field, which gives it the keys as the mouse does.
    void clickInto(const QString &name)
    {
        auto *field = widgetNamed<TextField>(driver->stage(), name);
        ASSERT_TRUE(field);
        sendTap(window(), field->mapToScene({field->width() / 2, field->height() / 2}));
        frames(1);
    }
    // A key, and the time the menu's buttons wait after it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressKey(*driver, key, modifiers);
        run(*driver, "wait 0.6");
    }
    // What the scoring screen shows of the match: the two scores.
    std::pair<int, int> scores() { return {intKey("TeamAScore"), intKey("TeamBScore")}; }
};

struct CloseCase
{
    const char *name;
    // The button that opens the panel, one that leads on to the field's view (or none), the field
    // clicked into, the panel itself.
    const char *open;
    const char *then;
    const char *field;
    const char *panel;
    // The panel's Close button, tapped, or else the key pressed to close it.
    const char *close;
    Qt::Key key;
};

class FieldFocusTest : public PanelKeysTest, public ::testing::WithParamInterface<CloseCase>
{
};

const CloseCase closeCases[] = {
    {"TheDeskByItsCloseButton", "openOfficiatingClick", "", "playerEntry",
     "OfficiatingManager.officiatingPanel", "officiatingCloseClick", Qt::Key_unknown},
    {"TheDeskByEscape", "openOfficiatingClick", "", "playerEntry",
     "OfficiatingManager.officiatingPanel", "", Qt::Key_Escape},
    {"TheLivePanelByItsCloseButton", "liveClick", "boardSettingsClick", "courtName", "livePanel",
     "liveCloseClick", Qt::Key_unknown},
};

} // namespace

TEST_P(FieldFocusTest, TheLetterKeysScoreAgainOnceThePanelWhoseFieldHadThemCloses)
{
    const CloseCase &panel = GetParam();
    open({});
    tapAndWait(panel.open, "0.6");
    if (*panel.then)
        tapAndWait(panel.then, "0.6");
    clickInto(panel.field);
    press(Qt::Key_L);
    // The desk upper-cases a short entry; the live panel's fields keep what was typed.
    ASSERT_EQ(text(panel.field).toUpper(), "L") << "the field had the keys";
    ASSERT_EQ(scores(), std::make_pair(0, 0));

    if (*panel.close)
        tapAndWait(panel.close, "0.6");
    else
        press(panel.key);
    ASSERT_FALSE(visible(panel.panel));
    press(Qt::Key_A);
    press(Qt::Key_L);
    EXPECT_EQ(scores(), std::make_pair(1, 1));
    EXPECT_EQ(text(panel.field).toUpper(), "L") << "nothing more was typed into the hidden field";
    EXPECT_FALSE(window().activeFocusItem() &&
                 window().activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
}

INSTANTIATE_TEST_SUITE_P(Panels, FieldFocusTest, ::testing::ValuesIn(closeCases),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

struct PanelCase
{
    const char *name;
    // Tapped in turn to open the panel, or a key pressed for it.
    QStringList taps;
    Qt::Key key;
    const char *panel;
    // Open beneath it, and still open after the panel on top closed; or empty.
    const char *under;
};

const PanelCase panelCases[] = {
    {"TheDesk",
     {"openOfficiatingClick"},
     Qt::Key_unknown,
     "OfficiatingManager.officiatingPanel",
     ""},
    {"TheLivePanel", {"liveClick"}, Qt::Key_unknown, "livePanel", ""},
    {"TheLineupPanel",
     {"onLeftRotationClick"},
     Qt::Key_unknown,
     "gamePlayManager.rotationScreen",
     ""},
    {"TheMenuQuestion", {"mainMenuBtn"}, Qt::Key_unknown, "gamePlayManager.confirmationScreen", ""},
    {"TheKeysHelp", {}, Qt::Key_F1, "keyHelp", ""},
    {"TheKeysHelpOverTheDesk",
     {"openOfficiatingClick"},
     Qt::Key_F1,
     "keyHelp",
     "OfficiatingManager.officiatingPanel"},
};

class EscapeTest : public PanelKeysTest, public ::testing::WithParamInterface<PanelCase>
{
};

} // namespace

TEST_P(EscapeTest, ClosesThePanelOnTopAndLeavesTheScoringScreen)
{
    open({});
    for (const QString &tap : GetParam().taps)
        tapAndWait(tap, "0.6");
    if (GetParam().key != Qt::Key_unknown)
        pressKey(*driver, GetParam().key);
    const QString panel = QString::fromLatin1(GetParam().panel);
    ASSERT_TRUE(visible(panel));

    press(Qt::Key_Escape);
    EXPECT_FALSE(visible(panel));
    if (*GetParam().under) {
        EXPECT_TRUE(visible(QString::fromLatin1(GetParam().under))) << "only the one on top closes";
    }
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(driver->stage().sceneName(), "GamePlay");
    EXPECT_FALSE(visible("gamePlayManager.confirmationScreen"))
        << "Escape never asks to leave the match";
    EXPECT_FALSE(visible("gamePlayManager.rotationScreen"));
    EXPECT_FALSE(visible("OfficiatingManager.officiatingPanel"));
    EXPECT_FALSE(visible("livePanel"));
    pointFor(1);
    EXPECT_EQ(scores(), std::make_pair(1, 0)) << "the screen plays on";
}

INSTANTIATE_TEST_SUITE_P(Panels, EscapeTest, ::testing::ValuesIn(panelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PanelKeysTest, EscapeTakesTheScoresheetBackToTheSummaryWhichStays)
{
    open({.sets = 1, .points = 15});
    setScore(14, 0);
    pointFor(1);
    tapAndWait("resultOKBtn");
    ASSERT_TRUE(visible("gamePlayManager.shareScreen"));
    tapAndWait("openScoresheetClick", "0.6");
    ASSERT_TRUE(visible("sheetBackClick"));

    press(Qt::Key_Escape);
    EXPECT_FALSE(visible("sheetBackClick"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));
    EXPECT_EQ(driver->stage().sceneName(), "GamePlay");
}

TEST_F(PanelKeysTest, APhonesBackKeyClosesThePanelOnTopAsEscapeDoes)
{
    open({});
    tapAndWait("openOfficiatingClick");
    run(*driver, "back 0");
    run(*driver, "wait 0.6");
    EXPECT_FALSE(visible("OfficiatingManager.officiatingPanel"));
    run(*driver, "back 2");
    run(*driver, "wait 0.6");
    EXPECT_FALSE(visible("gamePlayManager.confirmationScreen"));
}
