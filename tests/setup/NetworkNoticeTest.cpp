#include "tests/setup/MenuTest.h"

namespace {

class NetworkNoticeTest : public MenuTest, public ::testing::WithParamInterface<SetUpPage>
{
};

class NetworkNotice : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        run(*driver, "network off");
        frames(1);
        run(*driver, "tap InternetOkClick");
    }
};

} // namespace

TEST_P(NetworkNoticeTest, ALostNetworkShowsTheNoticeInTheNextFrame)
{
    reach(GetParam());
    run(*driver, "network off");
    EXPECT_FALSE(shown("internetMenu"));
    frames(1);
    EXPECT_TRUE(shown("internetMenu"));
}

INSTANTIATE_TEST_SUITE_P(Pages, NetworkNoticeTest,
                         ::testing::Values(SetUpPage::Name, SetUpPage::Toss, SetUpPage::Choice1,
                                           SetUpPage::Choice2, SetUpPage::Lineup,
                                           SetUpPage::LineupEntry));

TEST_F(NetworkNotice, OkShrinksWhilePressedAndTheNoticeReturnsWhileTheNetworkStaysDown)
{
    EXPECT_EQ(dump("internetOk")["scale"], 0.8);
    frames(29);
    EXPECT_EQ(dump("internetOk")["scale"], 0.8);
    frames(1);
    EXPECT_EQ(dump("internetOk")["scale"], 1.0);
    frames(11);
    EXPECT_TRUE(shown("internetMenu"));
    frames(1);
    EXPECT_FALSE(shown("internetMenu")) << "hidden 0.7 s after the press";
    frames(1);
    EXPECT_TRUE(shown("internetMenu")) << "back a frame later";
}

TEST_F(NetworkNotice, OkHidesTheNoticeForGoodOnceTheNetworkIsBack)
{
    run(*driver, "network on");
    run(*driver, "wait 1");
    EXPECT_FALSE(shown("internetMenu"));
}
