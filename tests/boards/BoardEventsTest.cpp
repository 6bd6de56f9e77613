#include "boards/BoardEvents.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject snapshot(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

const char *const start =
    R"({"set":1,"teams":[{"score":3},{"score":2}],"sets":[],"timeout":null,"finished":false})";

struct EventCase
{
    const char *name;
    const char *after;
    const char *events;
};

class BoardEventsFrom : public ::testing::TestWithParam<EventCase>
{
};

} // namespace

TEST_P(BoardEventsFrom, AChangeOfTheMatchIsTheEventItMeans)
{
    const EventCase &c = GetParam();
    EXPECT_EQ(QJsonDocument(boardEvents(snapshot(start), snapshot(c.after)))
                  .toJson(QJsonDocument::Compact),
              QByteArray(c.events));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardEventsFrom,
    ::testing::Values(
        EventCase{"nothing", start, "[]"},
        EventCase{"point",
                  R"({"set":1,"teams":[{"score":4},{"score":2}],"sets":[],"timeout":null})",
                  R"([{"score":4,"set":1,"team":1,"type":"point"}])"},
        EventCase{"take_back",
                  R"({"set":1,"teams":[{"score":3},{"score":1}],"sets":[],"timeout":null})",
                  R"([{"score":1,"set":1,"team":2,"type":"takeBack"}])"},
        EventCase{"next_set_is_no_take_back",
                  R"({"set":2,"teams":[{"score":0},{"score":0}],"sets":[],"timeout":null})", "[]"},
        EventCase{
            "set_and_match",
            R"({"set":1,"teams":[{"score":3},{"score":2}],"sets":[{"set":1,"team1":25,"team2":3}],"timeout":null,"finished":true,"winner":1})",
            R"([{"set":1,"team1":25,"team2":3,"type":"set"},{"set":1,"type":"match","winner":1}])"},
        EventCase{
            "timeout",
            R"({"set":1,"teams":[{"score":3},{"score":2}],"sets":[],"timeout":{"team":2,"secondsLeft":29}})",
            R"([{"set":1,"team":2,"type":"timeout"}])"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoardTopic, KeepsACourtToItsOwnTopic)
{
    EXPECT_EQ(boardTopic("Court 1", "state"), "rallymark/Court-1/state");
    EXPECT_EQ(boardTopic("a/+/#", "events"), "rallymark/a----/events");
    EXPECT_EQ(boardTopic("", "state"), "rallymark/court/state");
    EXPECT_EQ(boardTopic(QString::fromUtf8("Halle Süd"), "state"), "rallymark/Halle-S-d/state");
    EXPECT_EQ(boardTopic(QString(500, u'x'), "state").size(), qsizetype(10 + 64 + 6));
}
