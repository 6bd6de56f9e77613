#include "tests/setup/MenuTest.h"

#include <optional>

namespace {

// A choice page's title: the picking team's name, then the literal.
QString title(const QString &name)
{
    return name + QStringLiteral(" SELECT THE CHOICE");
}

constexpr std::nullopt_t none = std::nullopt;

struct Journey
{
    const char *what;
    const char *toss;
    const char *firstPick;
    const char *secondPick;
    QString firstTitle;
    std::optional<int> serveAfterFirstPick; // none: not written
    int choiceSelected;
    QStringList offered; // the options of page 2: serve, receive, court
    QString secondTitle;
    int serve;
};

// What each pass through the toss and both choice pages stores and shows, team 1 named HAWKS and
// team 2 OWLS.
// clang-format off
const Journey journeys[] = {
    // what;
    //     toss, page 1 pick, page 2 pick;
    //     page 1 title, serve after page 1, choice, page 2 offers, page 2 title, serve at the end
    {"Team1ServesThenTeam2Receives",
        "serveTeamAClick", "choice1ServeClick", "choice2ReceiverClick",
        title("HAWKS"), 1, 1, {"receive", "court"}, title("OWLS"), 1},
    {"Team1ServesThenTeam2TakesTheCourt",
        "serveTeamAClick", "choice1ServeClick", "choice2CourtClick",
        title("HAWKS"), 1, 1, {"receive", "court"}, title("OWLS"), 1},
    {"Team1ReceivesThenTeam2Serves",
        "serveTeamAClick", "choice1ReceiverClick", "choice2ServeClick",
        title("HAWKS"), 2, 2, {"serve", "court"}, title("OWLS"), 2},
    {"Team1ReceivesThenTeam2TakesTheCourt",
        "serveTeamAClick", "choice1ReceiverClick", "choice2CourtClick",
        title("HAWKS"), 2, 2, {"serve", "court"}, title("OWLS"), 2},
    {"Team1TakesTheCourtThenTeam2Serves",
        "serveTeamAClick", "choice1CourtClick", "choice2ServeClick",
        title("HAWKS"), none, 3, {"serve", "receive"}, title("OWLS"), 2},
    {"Team1TakesTheCourtThenTeam2Receives",
        "serveTeamAClick", "choice1CourtClick", "choice2ReceiverClick",
        title("HAWKS"), none, 3, {"serve", "receive"}, title("OWLS"), 1},
    {"Team2ServesThenTeam1Receives",
        "serveTeamBClick", "choice1ServeClick", "choice2ReceiverClick",
        title("OWLS"), 2, 1, {"receive", "court"}, title("HAWKS"), 2},
    {"Team2ServesThenTeam1TakesTheCourt",
        "serveTeamBClick", "choice1ServeClick", "choice2CourtClick",
        title("OWLS"), 2, 1, {"receive", "court"}, title("HAWKS"), 2},
    {"Team2ReceivesThenTeam1Serves",
        "serveTeamBClick", "choice1ReceiverClick", "choice2ServeClick",
        title("OWLS"), 1, 2, {"serve", "court"}, title("HAWKS"), 1},
    {"Team2ReceivesThenTeam1TakesTheCourt",
        "serveTeamBClick", "choice1ReceiverClick", "choice2CourtClick",
        title("OWLS"), 1, 2, {"serve", "court"}, title("HAWKS"), 1},
    {"Team2TakesTheCourtThenTeam1Serves",
        "serveTeamBClick", "choice1CourtClick", "choice2ServeClick",
        title("OWLS"), none, 3, {"serve", "receive"}, title("HAWKS"), 1},
    {"Team2TakesTheCourtThenTeam1Receives",
        "serveTeamBClick", "choice1CourtClick", "choice2ReceiverClick",
        title("OWLS"), none, 3, {"serve", "receive"}, title("HAWKS"), 2},
};
// clang-format on

void PrintTo(const Journey &journey, std::ostream *out)
{
    *out << journey.what;
}

class TossAndChoiceTest : public MenuTest, public ::testing::WithParamInterface<Journey>
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        run(*driver, "type editText1 hawks");
        run(*driver, "type editText2 owls");
        tapAndWait("OnReadyClick");
    }
    // The first serve as stored, in both of its keys; none when it was never written.
    std::optional<int> firstServe()
    {
        const QJsonValue serve = stored("serve");
        EXPECT_EQ(serve, stored("Originalserve"));
        return serve.isNull() ? std::nullopt : std::optional<int>(serve.toInt());
    }
    QStringList offeredOnPage2()
    {
        QStringList offered;
        for (const auto &[option, name, tick] :
             {std::tuple{"serve", "choice2ServeName", "choice2ServeTick"},
              std::tuple{"receive", "choice2ReceiverName", "choice2ReceiverTick"},
              std::tuple{"court", "choice2CourtName", "choice2CourtTick"}}) {
            EXPECT_EQ(shown(name), shown(tick)) << option << ": a pair is shown or hidden together";
            if (shown(name))
                offered.append(option);
        }
        return offered;
    }
};

class TossPage : public TossAndChoiceTest
{
};

} // namespace

TEST_P(TossAndChoiceTest, ThePicksDecideWhoServesFirstAndWhatPage2Offers)
{
    const Journey &journey = GetParam();
    pickThenOk(journey.toss, "serveOkClick");
    EXPECT_EQ(dump("choice1Screentitle")["text"].toString(), journey.firstTitle);

    tapAndWait(journey.firstPick);
    EXPECT_EQ(firstServe(), journey.serveAfterFirstPick);
    EXPECT_EQ(stored("choiceSelected"), journey.choiceSelected);

    frames(1);
    tapAndWait("choice1OkClick");
    EXPECT_EQ(shownPanels(), QStringList{"choice2Screen"});
    EXPECT_EQ(dump("choice2Screentitle")["text"].toString(), journey.secondTitle);
    EXPECT_EQ(offeredOnPage2(), journey.offered);

    tapAndWait(journey.secondPick);
    EXPECT_EQ(firstServe(), journey.serve);
    EXPECT_EQ(stored("choiceSelected"), journey.choiceSelected) << "page 2 never writes the choice";
    frames(1);
    tapAndWait("choice2OkClick");
    EXPECT_EQ(shownPanels(), QStringList{"rotationScreen"});
}

INSTANTIATE_TEST_SUITE_P(Journeys, TossAndChoiceTest, ::testing::ValuesIn(journeys),
                         [](const auto &info) { return std::string(info.param.what); });

TEST_F(TossPage, OkAppearsTheFrameAfterAMarkAndTheLaterPickWins)
{
    tapAndWait("serveTeamAClick");
    EXPECT_FALSE(shown("serveOkBtn")) << "the per-frame step shows it a frame after the mark";
    frames(1);
    EXPECT_TRUE(shown("serveOkBtn"));

    tapAndWait("serveTeamBClick");
    EXPECT_EQ(dump("toss1Image")["enabled"], false);
    EXPECT_EQ(dump("toss2Image")["enabled"], true);
    EXPECT_EQ(stored("toss"), 2);
}

TEST_F(TossPage, WithTheDefaultNamesTheTitleIsTheTeamsNameAndTheLiteral)
{
    run(*driver, "back 0");
    run(*driver, "type editText1");
    run(*driver, "type editText2");
    tapAndWait("OnReadyClick");
    pickThenOk("serveTeamBClick", "serveOkClick");
    EXPECT_EQ(dump("choice1Screentitle")["text"].toString(), title("Team 2"));
}

TEST_F(TossPage, AChangedTossKeepsTheEarlierPicksUntilPickedAgain)
{
    pickThenOk("serveTeamAClick", "serveOkClick");
    pickThenOk("choice1ServeClick", "choice1OkClick");
    run(*driver, "back 0");
    run(*driver, "wait 1");
    run(*driver, "back 0");
    tapAndWait("serveTeamBClick");
    tapAndWait("serveOkClick");
    EXPECT_EQ(dump("choice1Screentitle")["text"].toString(), title("OWLS"));

    tapAndWait("choice1OkClick");
    EXPECT_EQ(stored("serve"), 1) << "the serve of team 1's earlier pick stays";
    EXPECT_EQ(stored("choiceSelected"), 1);
    EXPECT_EQ(dump("choice2Screentitle")["text"].toString(), title("HAWKS"))
        << "the title follows the new toss";
}
