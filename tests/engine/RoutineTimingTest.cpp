#include "tests/engine/EngineTestFixture.h"

TEST_F(EngineTest, AZeroSecondWaitResumesInTheNextFrameAndNeverInsideTheCall)
{
    probe->waitSeconds = 0;
    const std::uint64_t started = frame();
    probe->startWait();
    EXPECT_EQ(probe->journal.last(), at("started", started));

    stage().runVirtualFrames(1);
    EXPECT_EQ(probe->journal.last(), at("resumed", started + 1));
}

TEST_F(EngineTest, AZeroSecondWaitStartedByInputResumesInTheFrameAfterIt)
{
    probe->waitSeconds = 0;
    stage().post([this] { probe->startWait(); });
    stage().runVirtualFrames(1);
    const std::uint64_t inputFrame = frame();
    EXPECT_EQ(probe->journal.last(), at("started", inputFrame));

    stage().runVirtualFrames(1);
    EXPECT_EQ(probe->journal.last(), at("resumed", inputFrame + 1));
}

struct TimedWaitCase
{
    double seconds;
    int frames;
};

class TimedWaitTest : public EngineTest, public ::testing::WithParamInterface<TimedWaitCase>
{
};

TEST_P(TimedWaitTest, resumesOnTheSameFrameEveryTime)
{
    const TimedWaitCase wait = GetParam();
    probe->waitSeconds = wait.seconds;
    for (int run = 0; run < 3; ++run) {
        const std::uint64_t started = frame();
        probe->startWait();
        stage().runVirtualFrames(wait.frames - 1);
        EXPECT_NE(probe->journal.last(), at("resumed", started + wait.frames - 1));
        stage().runVirtualFrames(1);
        EXPECT_EQ(probe->journal.last(), at("resumed", started + wait.frames)) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(WaitsUsedByTheScreens, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{0.1, 6}, TimedWaitCase{0.2, 12},
                                           TimedWaitCase{0.3, 18}, TimedWaitCase{0.5, 30},
                                           TimedWaitCase{0.8, 48}, TimedWaitCase{1.0, 60},
                                           TimedWaitCase{1.5, 90}, TimedWaitCase{1.8, 108},
                                           TimedWaitCase{3.0, 180}, TimedWaitCase{60.0, 3600}));

TEST_F(EngineTest, AnEndOfFrameWaitResumesInTheSameFrameAfterTheRoutines)
{
    stage().post([this] { probe->startEndOfFrame(); });
    stage().runVirtualFrames(1);
    EXPECT_EQ(probe->journal.last(), at("end of frame", frame()));
}

TEST_F(EngineTest, AConditionWaitResumesInTheFirstFrameItHolds)
{
    probe->startUntilCounterSet();
    stage().runVirtualFrames(3);
    EXPECT_FALSE(probe->journal.last().startsWith("counter set"));

    probe->counterLabel->setText(QStringLiteral("1"));
    stage().runVirtualFrames(1);
    EXPECT_EQ(probe->journal.last(), at("counter set", frame()));
}

TEST_F(EngineTest, TwoTapsWithinTheWaitStartTwoRoutinesThatBothAct)
{
    run(*driver, "tap countButton");
    run(*driver, "wait 0.1");
    run(*driver, "tap countButton");
    run(*driver, "wait 0.3");

    EXPECT_EQ(probe->actions, 2);
    EXPECT_EQ(probe->counterLabel->text(), "2");
    EXPECT_EQ(recorded({{"type", "sound"}, {"name", "click"}}), 2);
}
