#include "tests/engine/EngineTestFixture.h"

// How a routine's object stops being shown, for the table below.
enum class Ending { HideObject, HideParent, ReplaceScene };

class RoutineEndingTest : public EngineTest, public ::testing::WithParamInterface<Ending>
{
protected:
    void end(Ending ending)
    {
        if (ending == Ending::HideObject)
            widget("holder")->hide();
        else if (ending == Ending::HideParent)
            widget("outer")->hide();
        else
            stage().loadScene(QStringLiteral("Engine"));
    }
};

TEST_P(RoutineEndingTest, endsTheRoutineMidWait)
{
    probe->waitSeconds = 0.3;
    probe->startWait();
    stage().runVirtualFrames(5);
    const std::size_t pendingBefore = stage().scheduler().pendingCount();

    stage().post([this] { end(GetParam()); });
    stage().runVirtualFrames(30);

    EXPECT_EQ(stage().scheduler().pendingCount(),
              GetParam() == Ending::ReplaceScene ? 0u : pendingBefore - 1);
    if (GetParam() == Ending::ReplaceScene) {
        EXPECT_TRUE(probe.isNull());
        return;
    }
    EXPECT_EQ(probe->routineCount(), 0u);
    EXPECT_FALSE(probe->journal.last().startsWith("resumed"));
}

INSTANTIATE_TEST_SUITE_P(WhenItsObjectGoes, RoutineEndingTest,
                         ::testing::Values(Ending::HideObject, Ending::HideParent,
                                           Ending::ReplaceScene));

TEST_F(EngineTest, ARoutineShownAgainBeforeItsWaitEndsStaysEnded)
{
    probe->startWait();
    widget("holder")->hide();
    widget("holder")->show();
    stage().runVirtualFrames(30);
    EXPECT_FALSE(probe->journal.last().startsWith("resumed"));
}

TEST_F(EngineTest, ARoutineThatHidesItsOwnObjectRunsOnToItsNextSuspensionPoint)
{
    probe->startHideSelf();
    EXPECT_TRUE(probe->journal.last().startsWith("ran on after hiding"));
    EXPECT_EQ(probe->routineCount(), 0u);

    stage().runVirtualFrames(5);
    EXPECT_FALSE(probe->journal.join(' ').contains("resumed after hiding"));
    EXPECT_EQ(stage().scheduler().pendingCount(), 0u);
}

TEST_F(EngineTest, AHiddenObjectStartsNoRoutine)
{
    widget("holder")->hide();
    probe->startWait();
    EXPECT_EQ(probe->routineCount(), 0u);
}
