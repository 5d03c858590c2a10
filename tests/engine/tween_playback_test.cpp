/*
 * Checks how a single tween moves through time: delay, loops, relative ends, time scale, pausing,
 * restarting and reuse of its pool slot. The fixture advances a TestWorld in equal frames, and the
 * tweens write plain floats or transforms whose values are compared after a known amount of play.
 * Linear easing is used wherever an exact value matters, so expected numbers are simple fractions
 * of the distance. Later tests cover neighbouring behaviour: updates without allocation, transform
 * tweens sharing one object, and a routine that waits for a tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/routine/task.h"
#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_await.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace eng {
namespace {

constexpr float kDt = 0.25f;  // exact in binary, so times below are exact

class TweenPlayback : public ::testing::Test {
protected:
    // Comes first because the two references below are initialised from it.
    testing::TestWorld tw;
    World& world = tw.world();
    TweenManager& tweens = world.tweens();
    float value = 0;

    Tween toValue(float end, float duration) {
        return tween::floatTo(
                   tweens, {}, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .ease(Ease::Linear);
    }
    // Truncates to whole frames, so callers pass multiples of kDt; 0.6 s would play only 0.5 s.
    void play(float seconds) { tw.frames(static_cast<int>(seconds / kDt), kDt); }
};

TEST_F(TweenPlayback, DefaultEaseIsOutQuad) {
    // Built directly, because toValue would set Linear and hide the default. OutQuad at the
    // midpoint is 1 - 0.5 * 0.5 = 0.75.
    tween::floatTo(
        tweens, {}, [this] { return value; }, [this](float v) { value = v; }, 1, 1);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenPlayback, StartValueIsReadWhenTheDelayEndsNotAtCreation) {
    Tween t = toValue(10, 1).delay(0.5f);
    play(0.25f);
    EXPECT_EQ(value, 0);
    value = 4;  // someone else moves it while the tween waits
    play(0.25f);
    EXPECT_EQ(value, 4);  // started, at its start
    play(0.5f);
    // Halfway from the captured 4 to 10. A start read at creation would give 5 here.
    EXPECT_EQ(value, 7);
    // Elapsed time leaves out the delay: a full second has passed since creation, half of it
    // waiting.
    EXPECT_EQ(t.elapsed(), 0.5f);
    play(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenPlayback, DelayLeftoverOfAFrameIsPlayedInThatFrame) {
    toValue(8, 1).delay(0.125f);
    play(0.25f);
    EXPECT_EQ(value, 1);  // 0.125 s of play after the delay
}

// One loop setup with its expected course. Sample times must rise, be multiples of kDt and finish
// with the end of the last loop, because the test expects the tween to be inactive after them.
struct LoopCase {
    LoopType type;
    int loops;
    std::vector<std::pair<float, float>> samples;  // time → value
    int stepsAtEnd;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
    // Indexed by the enum's numeric value, so the order has to follow LoopType, and a new type
    // needs an entry or the lookup runs past the array.
    const char* names[] = {"Restart", "Yoyo", "Incremental"};
    *os << names[static_cast<int>(c.type)] << " x" << c.loops;
}

class TweenLoops : public TweenPlayback, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesAtExactTimes) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween t = toValue(10, 1).loops(c.loops, c.type).onStepComplete([&] { ++steps; });
    float now = 0;
    for (auto [at, expected] : c.samples) {
        // Samples hold absolute times, so only the distance from the previous one is played.
        play(at - now);
        now = at;
        EXPECT_FLOAT_EQ(value, expected) << "at " << at;
    }
    EXPECT_EQ(steps, c.stepsAtEnd);
    EXPECT_FALSE(t.active());
}

// Incremental at 2.5 s has two full loops behind it and half of the third: 20 + 5 = 25. Yoyo at
// 1.25 s is a quarter of the way back from 10, so 7.5, and an even number of yoyo loops ends at
// the start value.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(
        // At a loop boundary the next loop has begun.
        LoopCase{LoopType::Restart, 3, {{0.25f, 2.5f}, {1.0f, 0}, {1.25f, 2.5f}, {2.5f, 5}, {3, 10}}, 3},
        LoopCase{LoopType::Yoyo, 3, {{0.25f, 2.5f}, {1.0f, 10}, {1.25f, 7.5f}, {2.25f, 2.5f}, {3, 10}}, 3},
        LoopCase{LoopType::Yoyo, 2, {{1.75f, 2.5f}, {2, 0}}, 2},
        LoopCase{LoopType::Incremental, 3, {{1.0f, 10}, {1.25f, 12.5f}, {2.5f, 25}, {3, 30}}, 3}));

TEST_F(TweenPlayback, OneLongFrameCrossingSeveralLoopsCountsEachStep) {
    WorldConfig cfg;
    // The default limit would cut the long frames below, and then one frame could not cross
    // several loops.
    cfg.maximumDeltaTime = 10;
    testing::TestWorld big(cfg);
    float v = 0;
    int steps = 0, completes = 0;
    tween::floatTo(
        big.world().tweens(), {}, [&] { return v; }, [&](float x) { v = x; }, 1, 0.25f)
        .loops(5, LoopType::Yoyo)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    // 0.6 s covers two loops of 0.25 s and part of a third, so two steps are counted.
    big.frame(0.6f);
    EXPECT_EQ(steps, 2);
    // Far more than the 0.65 s left. The remaining three steps must each be reported, the surplus
    // is dropped, and the fifth yoyo loop runs forward, so v ends at 1.
    big.frame(5);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenPlayback, RelativeEndIsAddedToTheStartValue) {
    value = 3;
    // The end becomes 3 + 2 = 5, which puts the midpoint at 4.
    toValue(2, 1).setRelative();
    play(0.5f);
    EXPECT_EQ(value, 4);
    play(0.5f);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenPlayback, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneFreezes) {
    float real = 0;
    Tween scaled = toValue(10, 1);
    Tween unscaled = tween::floatTo(
                         tweens, {}, [&] { return real; }, [&](float v) { real = v; }, 10, 1)
                         .ease(Ease::Linear)
                         .unscaled();
    play(0.25f);
    world.setTimeScale(0);
    // Only the unscaled tween advances, by 5 on top of its 2.5, while the scaled one keeps both
    // value and elapsed time.
    play(0.5f);
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(scaled.elapsed(), 0.25f);
    EXPECT_EQ(real, 7.5f);
    // At double speed the next quarter second counts as half a second for the scaled tween, taking
    // it from 2.5 to 7.5, and as a plain quarter for the other, which completes.
    world.setTimeScale(2);
    play(0.25f);
    EXPECT_EQ(value, 7.5f);
    EXPECT_EQ(real, 10);
    EXPECT_FALSE(unscaled.active());
}

TEST_F(TweenPlayback, TweenCreatedDuringAnUpdateStartsOnTheNextOne) {
    float second = 0;
    // An empty handle until the callback fills it in, so the assert below also proves that the
    // callback ran.
    Tween late;
    toValue(1, 0.25f).onComplete([&] {
        late = tween::floatTo(
                   tweens, {}, [&] { return second; }, [&](float v) { second = v; }, 10, 1)
                   .ease(Ease::Linear);
    });
    play(0.25f);
    ASSERT_TRUE(late.active());
    // The new tween gets no share of the frame that created it; otherwise it would stand at 2.5
    // already.
    EXPECT_EQ(late.elapsed(), 0);
    EXPECT_EQ(second, 0);
    play(0.25f);
    EXPECT_EQ(second, 2.5f);
}

TEST_F(TweenPlayback, PausedTweenHoldsAndRestartGoesBackToTheCapturedStart) {
    value = 2;
    Tween t = toValue(10, 1);
    play(0.5f);
    t.pause();
    play(0.5f);
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(t.active());
    EXPECT_FALSE(t.playing());
    t.play();
    play(0.25f);
    EXPECT_EQ(value, 8);
    // Rewinds to the 2 captured at the first start, not to the current 8. A quarter of the way
    // from 2 to 10 is then 4.
    t.restart();
    EXPECT_EQ(value, 2);  // at once, not a frame later
    play(0.25f);
    EXPECT_EQ(value, 4);
}

TEST_F(TweenPlayback, FinishedHandlesAreInertAndSlotsAreReused) {
    Tween a = toValue(1, 0.25f);
    play(0.25f);
    EXPECT_FALSE(a.active());
    // A finished handle answers with neutral values instead of its last state.
    EXPECT_EQ(a.elapsed(), 0);
    // Taken while the only slot is free, so an unchanged size after the next tween proves reuse
    // rather than growth.
    size_t pool = tweens.poolSize();
    Tween b = toValue(5, 1);
    EXPECT_EQ(tweens.poolSize(), pool);  // same slot, new generation
    EXPECT_EQ(a.index(), b.index());
    a.kill(true);  // names the old tween: must not touch the new one
    a.pause();
    EXPECT_TRUE(b.playing());
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenPlayback, SteadyStateUpdatesDoNotAllocate) {
    // Without a counter the comparison with zero would prove nothing, so the test is skipped
    // instead of passing.
    if (!testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    int hits = 0;
    for (int i = 0; i < 20; ++i) {
        Transform& tr = world.create("o").transform();
        // Endless loops keep the callbacks and the yoyo turns busy during the measured updates.
        tween::moveTo(tr, {1, 2, 3}, 0.75f).loops(-1, LoopType::Yoyo).onUpdate([&hits] { ++hits; });
        tween::shakePosition(tr, 100, 0.5f);
        tween::sequence(tweens)
            .append(tween::scaleTo(tr, 2.0f, 0.5f))
            .insertCallback(0.25f, [&hits] { ++hits; })
            .loops(-1, LoopType::Yoyo);
    }
    // Short ones finishing and new ones taking their slots.
    for (int i = 0; i < 5; ++i) toValue(1, 0.25f);
    // Calls the manager directly, so the count covers the tween update alone and not the rest of a
    // world frame.
    tweens.update(kDt, kDt);
    tweens.update(kDt, kDt);
    for (int i = 0; i < 5; ++i) toValue(1, 0.25f);  // reserve before counting: the first reuse may grow lists
    tweens.update(kDt, kDt);
    // Opened only after the warm-up, when the lists have grown to their working size; allocations
    // made before this point are not counted.
    testing::AllocationScope scope;
    for (int frame = 0; frame < 200; ++frame) tweens.update(kDt, kDt);
    EXPECT_EQ(scope.count(), 0u);
    // Guards against an empty success: the callbacks really ran.
    EXPECT_GT(hits, 0);
}

TEST_F(TweenPlayback, TransformTweensWriteOnlyTheirPart) {
    SceneObject& parent = world.create("parent");
    parent.transform().setPosition({10, 0, 0});
    SceneObject& o = world.create("o", &parent.transform());
    Transform& tr = o.transform();
    tr.setLocalPosition({1, 2, 3});
    // moveX works in world space while localMoveY works under the parent. The world x starts at 10
    // + 1 = 11, so halfway to 20 is 15.5. Both tweens act on one position in the same frames, so
    // each must leave the other's axis alone.
    tween::moveX(tr, 20, 1).ease(Ease::Linear);
    tween::localMoveY(tr, 4, 1).ease(Ease::Linear);
    tween::scaleTo(tr, 3.0f, 1).ease(Ease::Linear);
    play(0.5f);
    EXPECT_EQ(tr.position(), Vec3(15.5f, 3, 3));
    EXPECT_EQ(tr.localScale(), Vec3(2, 2, 2));
    play(0.5f);
    EXPECT_EQ(tr.position(), Vec3(20, 4, 3));
    EXPECT_EQ(tr.localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenPlayback, RotateZTakesTheShortWayUnlessRelative) {
    struct Case {
        float from, to;
        bool relative;
        float atHalf;
    };
    // From 350 to 10 the short way is 20 degrees through zero, so the midpoint is 0 and not 180. A
    // relative 360 is an amount to turn and must not collapse to nothing, so its midpoint is 180.
    const Case cases[] = {{350, 10, false, 0}, {10, 350, false, 0}, {0, 90, false, 45}, {0, 360, true, 180}};
    for (const Case& c : cases) {
        SceneObject& o = world.create("spinner");
        o.transform().setLocalZAngle(c.from);
        tween::rotateZ(o.transform(), c.to, 1).ease(Ease::Linear).setRelative(c.relative);
        play(0.5f);
        // Measures the difference around the circle, so 359.9999 and 0 count as equal.
        EXPECT_NEAR(mathf::deltaAngle(o.transform().localZAngle(), c.atHalf), 0, 1e-3)
            << c.from << " to " << c.to << (c.relative ? " relative" : "");
        world.destroy(o);
    }
}

// The tween has to be assigned after addComponent and before the first frame, since the routine
// started in onStart picks it up from the field.
struct Waiter : ComponentT<Waiter> {
    Tween tween;
    bool resumed = false;
    void onStart() override { startRoutine(wait()); }
    Task wait() {
        // Suspends here until the tween is over, so resumed shows in which frame the wait ended.
        co_await waitFor(tween);
        resumed = true;
    }
};

TEST_F(TweenPlayback, RoutineWaitsForATween) {
    SceneObject& o = world.create("waiter");
    Waiter& w = o.addComponent<Waiter>();
    w.tween = toValue(1, 0.5f);
    play(0.5f);  // finishes in this frame's tween pass, after the routines ran
    EXPECT_FALSE(w.resumed);
    play(0.25f);
    EXPECT_TRUE(w.resumed);
}

}  // namespace
}  // namespace eng
