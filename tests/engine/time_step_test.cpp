// The physics step: 0.02 s accumulated from scaled time.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Records what a component sees from inside the physics step, where deltaTime is expected to be
// the step length and not the frame length.
struct StepCounter : eng::ComponentT<StepCounter> {
    int steps = 0;
    float stepDelta = 0;
    float timer = 0;  // float32, the way weapons accumulate their cadence
    void onPhysicsStep() override {
        ++steps;
        stepDelta = world().time().deltaTime;
        timer += world().time().deltaTime;
    }
};

// The expected count is seconds times timeScale divided by 0.02: 2 s at scale 0.1 is 0.2 s of
// scaled time, so 10 steps. At scale 0 nothing accumulates and no step runs.
struct StepCase {
    float timeScale;
    float seconds;
    int expectedSteps;
};

class StepCounting : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCounting, StepsFollowScaledTime) {
    TestWorld tw;
    auto& c = tw.world().create("c").addComponent<StepCounter>();
    tw.world().setTimeScale(GetParam().timeScale);
    tw.advance(GetParam().seconds);
    EXPECT_EQ(c.steps, GetParam().expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Scales, StepCounting,
                         ::testing::Values(StepCase{1.0f, 1.0f, 50}, StepCase{1.0f, 3.0f, 150},
                                           StepCase{0.1f, 2.0f, 10}, StepCase{0.0f, 5.0f, 0},
                                           StepCase{0.5f, 1.0f, 25}));

TEST(Step, DeltaInsideStepIsTheFixedStepAndFloatTimerLagsAsFloatDoes) {
    TestWorld tw;
    auto& c = tw.world().create("c").addComponent<StepCounter>();
    // About 0.334 s, enough for 16 steps of 0.02 s, so the ten needed below are reached with room
    // for rounding.
    tw.advance(1.0f / 3.0f + 0.001f);
    ASSERT_GE(c.steps, 10);
    EXPECT_FLOAT_EQ(c.stepDelta, 0.02f);
    // Ten float32 additions of 0.02 fall just short of 0.2: a weapon period of
    // 0.2 s therefore fires on the 11th step.
    float t = 0;
    for (int i = 0; i < 10; ++i) t += 0.02f;
    EXPECT_LT(t, 0.2f);
}

TEST(Step, LongFrameIsCappedAndCatchUpIsBounded) {
    TestWorld tw;
    auto& c = tw.world().create("c").addComponent<StepCounter>();
    tw.frame(5.0f);  // a stall: capped at 1/3 s, 16 steps owed, 10 run
    EXPECT_EQ(c.steps, 10);
    EXPECT_FLOAT_EQ(tw.world().time().unscaledDeltaTime, 1.0f / 3.0f);
    // A frame of zero length adds no time, so a step that ran here could only come from the
    // backlog of the stall.
    tw.frame(0.0f);
    EXPECT_EQ(c.steps, 10) << "the dropped steps are not replayed";
}

TEST(Step, AccumulatorSplitsFrames) {
    eng::StepAccumulator acc;
    int total = 0;
    // A frame of 1/60 s is shorter than a step, so some calls owe no step and the remainder must
    // carry over. Sixty frames make 1 s, which is 50 steps.
    for (int i = 0; i < 60; ++i) total += acc.advance(1.0 / 60.0, 0.02, 10);
    EXPECT_EQ(total, 50);
}

TEST(Step, TimeScaleChangeAppliesFromNextFrame) {
    TestWorld tw;
    struct Slower : eng::ComponentT<Slower> {
        // Starts at an impossible delta, so an onUpdate that did not run fails the first check.
        float seenDelta = -1;
        void onUpdate() override {
            seenDelta = world().time().deltaTime;
            world().setTimeScale(0.1f);
        }
    };
    auto& s = tw.world().create("s").addComponent<Slower>();
    tw.frame(0.01f);
    EXPECT_FLOAT_EQ(s.seenDelta, 0.01f);
    // The scale set during the first frame applies now: 0.01 s times 0.1 is 0.001 s.
    tw.frame(0.01f);
    EXPECT_FLOAT_EQ(s.seenDelta, 0.001f);
}

}  // namespace
