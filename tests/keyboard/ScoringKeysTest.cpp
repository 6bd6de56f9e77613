#include "platform/engine/PointerInput.h"
#include "tests/keyboard/KeyPress.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

struct KeyCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *handler;
};

const KeyCase keyCases[] = {
    {"A", Qt::Key_A, Qt::NoModifier, "addTeam1"},
    {"Left", Qt::Key_Left, Qt::NoModifier, "addTeam1"},
    {"Z", Qt::Key_Z, Qt::NoModifier, "lessTeam1"},
    {"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, "lessTeam1"},
    {"L", Qt::Key_L, Qt::NoModifier, "addTeam2"},
    {"Right", Qt::Key_Right, Qt::NoModifier, "addTeam2"},
    {"M", Qt::Key_M, Qt::NoModifier, "lessTeam2"},
    {"ShiftRight", Qt::Key_Right, Qt::ShiftModifier, "lessTeam2"},
    {"Q", Qt::Key_Q, Qt::NoModifier, "timeOut1team1"},
    {"W", Qt::Key_W, Qt::NoModifier, "timeOut2team1"},
    {"O", Qt::Key_O, Qt::NoModifier, "timeOut1team2"},
    {"P", Qt::Key_P, Qt::NoModifier, "timeOut2team2"},
};

// A set under way, two points each, so that every button of the screen has something to do.
class ScoringKeysTest : public ScoringTest, public ::testing::WithParamInterface<KeyCase>
{
protected:
    void openMidSet()
    {
        open({});
        for (int team : {1, 2, 1, 2})
            pointFor(team);
        driver->recorder().take();
    }
    // What the screen and the store show, and what was heard, once the action is due.
    QJsonArray outcome()
    {
        run(*driver, "wait 0.5");
        QJsonArray seen{run(*driver, "store")["keys"], QJsonArray(driver->recorder().take())};
        for (const char *label :
             {"team1ScoreText", "team2ScoreText", "timeOutTeam1Txt", "timeOutTeam2Txt"})
            seen.append(text(QStringLiteral("gamePlayManager.") + label));
        return seen;
    }
};

} // namespace

TEST_P(ScoringKeysTest, AKeyDoesWhatATapOnItsButtonDoes)
{
    openMidSet();
    tapAndWait(GetParam().handler, "0");
    const QJsonArray tapped = outcome();

    SetUp();
    openMidSet();
    pressKey(*driver, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(outcome(), tapped);
    EXPECT_NE(tapped[0], QJsonValue()) << "the tap changed something to compare";
}

INSTANTIATE_TEST_SUITE_P(Keys, ScoringKeysTest, ::testing::ValuesIn(keyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScoringTest, APointKeyWaitsItsTimeAsTheTapDoes)
{
    open({});
    pressKey(*driver, Qt::Key_A);
    run(*driver, "frames 18");
    EXPECT_EQ(intKey("TeamAScore"), 0) << "the point comes 0.3 s after the press";
    run(*driver, "frames 2");
    EXPECT_EQ(intKey("TeamAScore"), 1);
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "click"}}), 1);
}

TEST_F(ScoringTest, KeysPressNothingThatAPanelCovers)
{
    open({.sets = 3, .points = 15});
    setScore(14, 0);
    pointFor(1);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    pressKey(*driver, Qt::Key_L);
    run(*driver, "wait 0.5");
    EXPECT_EQ(intKey("TeamBScore"), 0);

    pressKey(*driver, Qt::Key_Return);
    run(*driver, "wait 0.5");
    EXPECT_EQ(intKey("CurrentSet"), 2) << "Enter is the result's OK";
}

TEST_F(ScoringTest, QuestionMarkAndF1ShowAndHideTheKeysAndATapHidesThem)
{
    open({});
    driver->stage().window().requestActivate();
    QCoreApplication::processEvents();
    pressKey(*driver, Qt::Key_F1);
    EXPECT_TRUE(visible("keyHelp"));
    pressKey(*driver, Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_FALSE(visible("keyHelp"));

    pressKey(*driver, Qt::Key_Question);
    ASSERT_TRUE(visible("keyHelp"));
    pressKey(*driver, Qt::Key_A);
    run(*driver, "wait 0.5");
    EXPECT_EQ(intKey("TeamAScore"), 0) << "the keys' page covers the buttons";
    auto *help = driver->stage().sceneRoot()->findChild<QQuickItem *>("keyHelp");
    sendTap(driver->stage().window(), help->mapToScene({help->width() / 2, help->height() / 2}));
    EXPECT_FALSE(visible("keyHelp"));
}
