#include "tests/boards/Broker.h"
#include "tests/live/LiveClient.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Two brokers joined by a bridge, as a tournament that outgrows one would run them: the courts
// publish to the first, and the boards read the second.
class BridgedBrokersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(courtsBroker.start());
        boardsBroker.bridgeFrom(courtsBroker.port());
        ASSERT_TRUE(boardsBroker.start());
        for (std::size_t court = 0; court < courts.size(); ++court) {
            courts[court] = std::make_unique<SceneDriver>(
                SceneDriver::Options{testScenes(), QStringLiteral("MainMenu"), {}});
            openMatch(*courts[court], {});
            ASSERT_TRUE(courts[court]->board().start(
                {QStringLiteral("127.0.0.1"), courtsBroker.port(), courtName(court), {}}, {}));
        }
    }

    static QString courtName(std::size_t court) { return QStringLiteral("court%1").arg(court + 1); }

    // The score of a team as the boards' broker holds the court's state, -1 when it holds none.
    int boardScore(std::size_t court, int team)
    {
        const QJsonObject state =
            QJsonDocument::fromJson(
                boardsBroker.retained(QStringLiteral("rallymark/%1/state").arg(courtName(court))))
                .object();
        return state["teams"][team - 1]["score"].toInt(-1);
    }

    // Frames run on every court while their connections work on threads of their own.
    bool framesUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
    {
        return waitFor(
            [&] {
                for (const auto &court : courts)
                    run(*court, "frames 1");
                return condition();
            },
            limit);
    }

    Broker courtsBroker;
    Broker boardsBroker;
    std::array<std::unique_ptr<SceneDriver>, 3> courts;
};

} // namespace

TEST_F(BridgedBrokersTest, EveryCourtsStateReachesTheBoardsBroker)
{
    ASSERT_TRUE(framesUntil(
        [&] {
            return std::all_of(courts.begin(), courts.end(), [](const auto &court) {
                return court->board().state() == Board::State::Online;
            });
        },
        6s));
    // Court n scores n points for team 1 and one for team 2.
    for (std::size_t court = 0; court < courts.size(); ++court) {
        for (std::size_t point = 0; point <= court; ++point) {
            run(*courts[court], "tap addTeam1");
            run(*courts[court], "wait 0.3");
        }
        run(*courts[court], "tap addTeam2");
        run(*courts[court], "wait 0.3");
    }
    for (std::size_t court = 0; court < courts.size(); ++court) {
        EXPECT_TRUE(framesUntil(
            [&] { return boardScore(court, 1) == int(court) + 1 && boardScore(court, 2) == 1; },
            10s))
            << qPrintable(courtName(court)) << " is not on the boards' broker as played";
    }
}
