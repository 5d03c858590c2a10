/*
 * Checks how the manager moves the world's time scale towards its target. A test sets a target,
 * steps frames of a chosen length and reads the scale back. The fixture runs one frame first, so
 * scale and target both start at 1. Setting `stopped` makes the manager see a stopped game through
 * its callback.
 */
#include "core/game_time_manager.h"
#include "engine/math/mathf.h"
#include "engine/testing/test_world.h"

#include <gtest/gtest.h>

namespace rs {
namespace {

struct TimeScale : ::testing::Test {
    eng::testing::TestWorld tw;
    GameTimeManager* tm = nullptr;
    bool stopped = false;

    TimeScale() {
        tm = &tw.world().create("Time").addComponent<GameTimeManager>();
        tm->isGameStopped = [this] { return stopped; };
        tw.frame();  // first activation: scale = target (1)
    }
    float scale() { return tw.world().timeScale(); }
};

TEST_F(TimeScale, EasesFivePercentOfTheGapPerFrameAt60) {
    // With false only the target changes: the scale is still 1 here and falls to 0.955 on the next
    // frame. SetNormal(true) below jumps at once.
    tm->SetSlow(false);
    EXPECT_FLOAT_EQ(scale(), 1);
    tw.frame();
    EXPECT_FLOAT_EQ(scale(), 1 + (0.1f - 1) * 0.05f);
    tw.frames(400);
    EXPECT_NEAR(scale(), 0.1f, 1e-5f);
    tm->SetNormal(true);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(TimeScale, SnapsToExactlyOneOnlyOnTheWayUp) {
    struct Case {
        float from;
        float expected;
    };
    // 0.9895 + 0.0105 * 0.05 = 0.990025 >= 0.99: snaps. 0.985 stays below.
    for (Case c : {Case{0.9895f, 1.0f}, Case{0.985f, eng::mathf::lerp(0.985f, 1.0f, 0.05f)}}) {
        tw.world().setTimeScale(c.from);
        tw.frame();
        EXPECT_FLOAT_EQ(scale(), c.expected) << c.from;
    }
}

TEST_F(TimeScale, SlowMotionTakesHoldAtAHighFrameRate) {
    // At 300 fps the first step down lands at 0.991: above the snap mark, but
    // the target is slow motion, so it must keep falling.
    tm->SetSlow(false);
    // The step follows the frame length: a fifth of a 60 fps frame closes 1% of the gap instead of
    // 5%.
    tw.frame(1.0f / 300);
    EXPECT_FLOAT_EQ(scale(), 1 + (0.1f - 1) * 0.01f);
    tw.frames(2000, 1.0f / 300);
    EXPECT_NEAR(scale(), 0.1f, 1e-4f);
}

TEST_F(TimeScale, PausedHoldsZeroAndAStopLeavesEverythingAlone) {
    tm->StopGame();
    tw.frame();
    EXPECT_FLOAT_EQ(scale(), 0);
    tm->ResumeGame();
    tw.frames(3);
    EXPECT_GT(scale(), 0);

    tw.world().setTimeScale(0.5f);
    stopped = true;
    // While the game counts as stopped, neither the immediate calls nor the ten frames may move
    // the scale from 0.5.
    tm->SetSlow(true);
    tm->SetNormal(true);
    tw.frames(10);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(tm->targetTimeScale, 1);
}

TEST_F(TimeScale, TemporarySlowdownReturnsAfterRealSecondsWhateverTheScale) {
    tm->TemporarySlowdown(1, true, false);
    EXPECT_FLOAT_EQ(scale(), 0.1f);
    // 59 frames are about 0.983 real seconds, so the slowdown is still on; the sixtieth frame
    // completes the second.
    tw.frames(59);
    EXPECT_FLOAT_EQ(tm->targetTimeScale, 0.1f);  // one real second, though only 0.1 s of game time
    tw.frame();
    EXPECT_FLOAT_EQ(tm->targetTimeScale, 1);
}

}  // namespace
}  // namespace rs
