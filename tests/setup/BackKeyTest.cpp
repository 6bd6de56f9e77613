#include "tests/setup/MenuTest.h"

namespace {

struct BackCase
{
    const char *what;
    SetUpPage page;
    QStringList shownAfter;
};

const BackCase backCases[] = {
    {"NamePageAsksToQuit", SetUpPage::Name, {"nameScreen", "confirmationScreen"}},
    {"TossPageReturnsToTheNamePage", SetUpPage::Toss, {"nameScreen"}},
    {"ChoicePage1ReturnsToTheTossPage", SetUpPage::Choice1, {"serveScreen"}},
    {"ChoicePage2ReturnsToChoicePage1", SetUpPage::Choice2, {"choice1Screen"}},
    {"LineupQuestionReturnsToChoicePage2", SetUpPage::Lineup, {"choice2Screen"}},
    {"LineupEntryPanelStays", SetUpPage::LineupEntry, {"roatationDetails"}},
};

void PrintTo(const BackCase &back, std::ostream *out)
{
    *out << back.what;
}

class BackKeyTest : public MenuTest, public ::testing::WithParamInterface<BackCase>
{
};

class QuitConfirmation : public MenuTest
{
};

} // namespace

TEST_P(BackKeyTest, GoesBackOnePage)
{
    reach(GetParam().page);
    run(*driver, "back 0");
    EXPECT_EQ(shownPanels(), GetParam().shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, BackKeyTest, ::testing::ValuesIn(backCases),
                         [](const auto &info) { return std::string(info.param.what); });

TEST_F(BackKeyTest, ASecondPressWithinASecondDoesNothing)
{
    reach(SetUpPage::Lineup);
    run(*driver, "back 0");
    run(*driver, "wait 0.5");
    run(*driver, "back 0");
    EXPECT_EQ(shownPanels(), QStringList{"choice2Screen"});

    run(*driver, "wait 0.5");
    run(*driver, "back 0");
    EXPECT_EQ(shownPanels(), QStringList{"choice1Screen"});
}

TEST_F(BackKeyTest, AKeyHeldDownActsOnceASecond)
{
    reach(SetUpPage::Lineup);
    run(*driver, "back 2.5");
    EXPECT_EQ(shownPanels(), QStringList{"serveScreen"}) << "three steps back: at 0, 1 and 2 s";
}

TEST_F(BackKeyTest, GoingBackKeepsTheTypedNamesAndThePicks)
{
    run(*driver, "type editText1 hawks");
    reach(SetUpPage::Choice2);
    run(*driver, "back 0");
    run(*driver, "wait 1");
    run(*driver, "back 0");
    run(*driver, "wait 1");
    run(*driver, "back 0");

    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"});
    EXPECT_EQ(dump("editText1")["text"], "HAWKS");
    EXPECT_EQ(stored("choiceSelected"), 1);
    EXPECT_EQ(dump("serve1Image")["enabled"], true);
}

TEST_F(QuitConfirmation, YesQuitsHalfASecondLater)
{
    run(*driver, "back 0");
    run(*driver, "tap confirmationYesClick");
    frames(29);
    EXPECT_EQ(takeRecorded({{"type", "quit"}}), 0);
    frames(1);
    EXPECT_EQ(takeRecorded({{"type", "quit"}}), 1);
}

TEST_F(QuitConfirmation, NoReloadsTheMenuAndKeepsTheStoredFormat)
{
    run(*driver, "type editText1 hawks");
    tapAndWait("FiveSet");
    run(*driver, "back 0");
    run(*driver, "log");
    tapAndWait("confirmationNoClick");

    EXPECT_EQ(takeRecorded({{"type", "scene"}, {"name", "MainMenu"}}), 1);
    EXPECT_EQ(stored("Set"), 5);
    EXPECT_EQ(shownPanels(), QStringList{"nameScreen"});
    EXPECT_EQ(dump("editText1")["text"], "");
    EXPECT_EQ(dump("set3")["interactable"], false)
        << "the options come back as the scene sets them";
}
