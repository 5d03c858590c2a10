/*
 * Checks what happens to running tweens when they are killed, completed early, lose their target
 * or are changed from inside their own callbacks. The shared fixture advances a test world in
 * fixed steps, while tweens write a plain float or a transform and callbacks record what fired.
 * Most tests play part of a tween, clear the record, act, and play on to show that nothing more
 * happens. Handles are kept after the kill, because they must report an inactive tween rather than
 * become invalid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace eng {
namespace {

// A quarter is exact in binary, so frame counts and linear values come out exact and can be
// compared with plain equality.
constexpr float kKillStep = 0.25f;

class TweenKill : public ::testing::Test {
protected:
    testing::TestWorld tw;
    World& world = tw.world();
    TweenManager& tweens = world.tweens();
    float value = 0;
    std::vector<std::string> log;

    // The getter and setter work on the fixture's value, and the log records which callbacks fired
    // and in what order. Without a target the tween is tied to no object.
    Tween toValue(float end, float duration, ObjectId target = {}) {
        return tween::floatTo(
                   tweens, target, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .ease(Ease::Linear)
            .onUpdate([this] { log.push_back("update"); })
            .onComplete([this] { log.push_back("complete"); });
    }
    // The cast drops fractions, so times should be multiples of the step: 0.5 gives 2 frames, and
    // 0.3 would give just 1.
    void play(float seconds) { tw.frames(static_cast<int>(seconds / kKillStep), kKillStep); }
};

TEST_F(TweenKill, KillWithoutCompletingLeavesTheValueAndFiresNothing) {
    Tween t = toValue(10, 1);
    play(0.5f);
    // Drops the updates logged while playing, so the empty log below speaks only for the kill and
    // what follows.
    log.clear();
    t.kill();
    play(1);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t.active());
}

// The tween goes from 2 to 10 in one-second loops, and a loop count of -1 means endless. The
// expected value is where an early completion must leave it.
struct CompleteCase {
    const char* name;
    int loops;
    LoopType type;
    float playedBefore;
    float expected;
};
void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }

class TweenKillComplete : public TweenKill, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(TweenKillComplete, JumpsToTheFinalStateAndFiresOnlyOnComplete) {
    const CompleteCase& c = GetParam();
    value = 2;
    Tween t = toValue(10, 1).loops(c.loops, c.type);
    play(c.playedBefore);
    log.clear();
    t.kill(true);
    EXPECT_EQ(value, c.expected);
    // The jump to the end must not report an update, only the completion.
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(t.active());
    play(1);
    EXPECT_EQ(value, c.expected);
}

// An even number of yoyo loops ends back at 2. Three incremental loops add 8 each, giving 2 + 24 =
// 26. Endless tweens finish their current loop: at 1.25 s a yoyo is on its way back to 2, and at
// 2.5 s an incremental one is in its third loop, again 26.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenKillComplete,
    ::testing::Values(CompleteCase{"Once", 1, LoopType::Restart, 0.5f, 10},
                      CompleteCase{"NotYetStarted", 1, LoopType::Restart, 0, 10},
                      CompleteCase{"OddYoyo", 3, LoopType::Yoyo, 0.5f, 10},
                      CompleteCase{"EvenYoyoEndsAtStart", 2, LoopType::Yoyo, 0.5f, 2},
                      CompleteCase{"Incremental", 3, LoopType::Incremental, 0.5f, 26},
                      // Endless: the end of the loop it is in.
                      CompleteCase{"EndlessRestart", -1, LoopType::Restart, 1.25f, 10},
                      CompleteCase{"EndlessYoyoGoingBack", -1, LoopType::Yoyo, 1.25f, 2},
                      CompleteCase{"EndlessIncremental", -1, LoopType::Incremental, 2.5f, 26}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenKill, KillTweensOfStopsOnlyThatTargetsTweens) {
    SceneObject& a = world.create("a");
    SceneObject& b = world.create("b");
    Tween a1 = tween::moveX(a.transform(), 5, 1);
    Tween a2 = toValue(10, 1, a.id());
    Tween b1 = tween::moveX(b.transform(), 5, 1);
    // Changes only the id the tween is found by. It still moves b, so killing by a's id must count
    // it and complete b's move.
    Tween relabelled = tween::moveY(b.transform(), 5, 1).target(a.id());
    EXPECT_TRUE(tweens.isTweening(a.id()));
    EXPECT_EQ(tweens.killTweensOf(a.id(), true), 3);
    EXPECT_FALSE(a1.active() || a2.active() || relabelled.active());
    EXPECT_TRUE(b1.active());
    EXPECT_EQ(a.transform().position().x, 5);
    EXPECT_EQ(b.transform().position().y, 5);  // completed: it was known by a's id
    EXPECT_FALSE(tweens.isTweening(a.id()));
    EXPECT_EQ(tweens.killTweensOf(a.id()), 0);
    EXPECT_EQ(tweens.activeCount(), 1);
    // Only b's x tween is left, since its own id was never matched.
    EXPECT_EQ(tweens.killAll(false), 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenKill, DestroyedTargetDropsTheTweenSilently) {
    SceneObject& o = world.create("o");
    bool called = false;
    Tween move = tween::moveTo(o.transform(), {5, 5}, 1).onComplete([&] { called = true; }).onUpdate([&] {
        called = true;
    });
    float orphanValue = 0;
    // This tween writes to a local float and touches no object, so only the target id can make it
    // stop when the object goes.
    tween::floatTo(
        tweens, o.id(), [&] { return orphanValue; }, [&](float v) { orphanValue = v; }, 1, 1)
        .onComplete([&] { called = true; });
    play(0.25f);
    called = false;
    world.destroy(o);
    play(0.25f);  // the object still exists during this frame
    called = false;
    play(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.active());
    EXPECT_EQ(tweens.activeCount(), 0);
    move.kill(true);  // inert: no crash, no call
    EXPECT_FALSE(called);
}

TEST_F(TweenKill, KillingFromCallbacksIsSafe) {
    float a = 0, b = 0, c = 0;
    auto make = [&](float& v, float end, float duration) {
        return tween::floatTo(
                   tweens, {}, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .ease(Ease::Linear);
    };
    Tween self = make(a, 10, 1);
    self.onUpdate([&] {
        // Steps of 2.5 reach 5 in the second frame, and the kill from inside the update must leave
        // the value there.
        if (a >= 5) self.kill();
    });
    Tween victim = make(b, 1, 1);
    // The killer finishes in the first frame, when the victim's own second is far from over, so b
    // reaches 1 only through the forced completion.
    Tween killer = make(c, 1, 0.25f).onComplete([&] { victim.kill(true); });
    play(1);
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(self.active());
    EXPECT_FALSE(killer.active());
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(victim.active());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenKill, OnCompleteMayRestartItsOwnTween) {
    int completes = 0;
    Tween t = toValue(10, 0.5f);
    t.onComplete([&] {
        // The first two completions restart the tween and the third lets it end. Three runs of 0.5
        // s fit in the 2 s played.
        if (++completes < 3) t.restart();
    });
    play(2);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenKill, KilledSequenceStopsBetweenTwoCallbacksOfTheSameFrame) {
    std::vector<int> hits;
    Sequence s = tween::sequence(tweens);
    // No interval separates the callbacks, so all are due in the same frame. The kill in the
    // second must hold back both the third and the completion callback.
    s.appendCallback([&] { hits.push_back(1); })
        .appendCallback([&] {
            hits.push_back(2);
            s.kill();
        })
        .appendCallback([&] { hits.push_back(3); })
        .onComplete([&] { hits.push_back(99); });
    play(0.25f);
    EXPECT_EQ(hits, (std::vector<int>{1, 2}));
    EXPECT_FALSE(s.active());
}

}  // namespace
}  // namespace eng
