#include "boards/BoardEvents.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSet>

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
    EXPECT_EQ(boardTopic("court1", "state"), "rallymark/court1/state");
    EXPECT_EQ(boardTopic("Halle-1", "events"), "rallymark/Halle-1/events");
    EXPECT_EQ(boardTopic("Halle 1", "state"), "rallymark/Halle-1.9fd46ac83d/state");
    EXPECT_EQ(boardTopic("", "state"), "rallymark/court.e3b0c44298/state");
    EXPECT_EQ(boardTopic(" court1  ", "state"), "rallymark/court1/state");
}

// Names that a keyboard makes alike, or that were alike once on the topics.
TEST(BoardTopic, GivesEachNameALevelOfItsOwnAsScriptsBoardDoes)
{
    const QStringList names{"court1",
                            "Court1",
                            "Court 1",
                            "Court-1",
                            "Court_1",
                            "Court.1",
                            "a/+/#",
                            "a---",
                            QString(40, u'x'),
                            QString(41, u'x'),
                            QString::fromUtf8("\xd7\x9e\xd7\x92\xd7\xa8\xd7\xa9 1"),
                            QString::fromUtf8("\xd7\x9e\xd7\x92\xd7\xa8\xd7\xa9 2"),
                            QString::fromUtf8("\xd7\x90\xd7\x95\xd7\x9c\xd7\x9d 1"),
                            QString::fromUtf8("Halle S\xc3\xbc"
                                              "d"),
                            QString::fromUtf8("Halle Su\xcc\x88"
                                              "d"),
                            "\t",
                            "+"};
    QProcess script;
    script.start(QStringLiteral(BOARD_TOPIC_LEVEL_PATH), names);
    ASSERT_TRUE(script.waitForFinished(5000));
    const QList<QByteArray> scripted = script.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(scripted.size(), names.size());
    QSet<QByteArray> levels;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QByteArray level = boardTopicLevel(names[index]);
        EXPECT_EQ(level, scripted[index]) << names[index].toStdString();
        for (const char forbidden : {'/', '+', '#', ' ', '\0'})
            EXPECT_FALSE(level.contains(forbidden)) << level.constData();
        levels.insert(level);
    }
    // The same name in decomposed form is the same court; every other is apart.
    EXPECT_EQ(boardTopicLevel(names[13]), boardTopicLevel(names[14]));
    EXPECT_EQ(levels.size(), names.size() - 1);
}
