#include "tests/store/TempStoreFile.h"

#include <gtest/gtest.h>

namespace {

std::vector<qint64> numbers(const BoardQueue &queue)
{
    std::vector<qint64> seqs;
    for (const BoardMessage &message : queue.messages())
        seqs.push_back(message.seq);
    return seqs;
}

} // namespace

TEST(BoardQueueStoreTest, WaitingMessagesOutliveTheStoreInOrderApartFromTheMatchKeys)
{
    TempStoreFile file;
    {
        auto store = file.open();
        store->setInt("TeamAScore", 4);
        store->commit();
        BoardQueue &queue = store->boardQueue();
        for (const char *payload : {R"({"score":1})", R"({"score":2})", R"({"score":3})"})
            queue.append("rallymark/court1/events", payload);
        queue.remove(2);
    }
    auto store = file.open();
    BoardQueue &queue = store->boardQueue();
    EXPECT_EQ(numbers(queue), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(queue.messages().back().topic, "rallymark/court1/events");
    EXPECT_EQ(queue.messages().back().payload, R"({"score":3})");
    EXPECT_EQ(store->keys(), std::vector<QString>{"TeamAScore"}) << "among the match keys";
    EXPECT_TRUE(file.log.lines.isEmpty()) << file.log.lines.join('\n').toStdString();
}

TEST(BoardQueueStoreTest, ANumberIsNeverGivenTwiceEvenOnceEveryMessageIsGone)
{
    TempStoreFile file;
    {
        auto store = file.open();
        for (int message = 0; message < 5; ++message)
            store->boardQueue().append("t", "{}");
        store->boardQueue().removeOldest(3);
        EXPECT_EQ(numbers(store->boardQueue()), (std::vector<qint64>{4, 5}));
        store->boardQueue().removeOldest(10);
        EXPECT_TRUE(store->boardQueue().messages().empty());
    }
    auto store = file.open();
    EXPECT_TRUE(store->boardQueue().messages().empty());
    EXPECT_EQ(store->boardQueue().append("t", "{}"), 6);
}
