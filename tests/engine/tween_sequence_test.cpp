/*
 * Tests sequences: timelines that hold tweens, gaps, callbacks and other sequences. The fixture
 * raises the frame limit so that one frame can cross a whole timeline, and it logs named events in
 * the order they fire. The central promise is that this order and the resulting values depend on
 * timeline positions and not on frame length, so the ordering tests run with several frame
 * lengths. The others cover placement, looping, items whose object disappears, and edits refused
 * after the start.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace eng {
namespace {

WorldConfig longFrames() {
    WorldConfig c;
    c.maximumDeltaTime = 100;  // so one frame can cross a whole timeline
    return c;
}

class TweenSequence : public ::testing::Test {
protected:
    testing::TestWorld tw{longFrames()};
    World& world = tw.world();
    TweenManager& tweens = world.tweens();
    std::vector<std::string> log;

    // Holds v by reference, so the variable has to outlive the frames in which the tween plays.
    Tween linear(float& v, float end, float duration) {
        return tween::floatTo(
                   tweens, {}, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .ease(Ease::Linear);
    }
    // Copies the label into the callback, so a temporary string can be passed in.
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    // Plays `seconds` in frames of dt (the last one shorter if need be).
    void play(float seconds, float dt) {
        // Repeated float subtraction can leave a tiny remainder instead of zero; the threshold
        // keeps it from becoming an extra frame.
        while (seconds > 1e-6f) {
            float step = std::min(dt, seconds);
            tw.frame(step);
            seconds -= step;
        }
    }
};

TEST_F(TweenSequence, AppendJoinInsertIntervalAndPrependPlaceItems) {
    std::array<float, 6> v{};  // P A B D C E
    // The names follow the final starting order on the timeline, not the order of the calls below,
    // so each expected row reads from left to right in time.
    auto& [p, a, b, d, c, e] = v;
    Sequence s = tween::sequence(tweens);
    s.append(linear(a, 1, 1))               // A 0–1
        .join(linear(b, 1, 2))              // B 0–2, with A
        .appendInterval(0.5f)               // gap to 2.5
        .append(linear(c, 1, 1))            // C 2.5–3.5
        .insert(0.5f, linear(d, 1, 1))      // D 0.5–1.5
        .prepend(linear(p, 1, 0.5f))        // P 0–0.5; the rest moves 0.5 later
        .append(linear(e, 1, 1).delay(0.25f));  // E waits 0.25 in its slot: 4.25–5.25
    // The prepend shifts the earlier items by 0.5, so C runs from 3 to 4. E takes the slot after
    // it: 0.25 of delay and 1 of play end at 5.25.
    EXPECT_EQ(s.duration(), 5.25f);
    struct Sample {
        float at;
        std::array<float, 6> v;
    };
    // The times include that shift. At 2.0, B has run 1.5 of its 2 seconds, hence 0.75, and D has
    // just finished.
    const Sample samples[] = {
        {0.25f, {0.5f, 0, 0, 0, 0, 0}},         {1.0f, {1, 0.5f, 0.25f, 0, 0, 0}},
        {2.0f, {1, 1, 0.75f, 1, 0, 0}},          {3.5f, {1, 1, 1, 1, 0.5f, 0}},
        {4.25f, {1, 1, 1, 1, 1, 0}},             {4.75f, {1, 1, 1, 1, 1, 0.5f}},
    };
    float now = 0;
    for (const Sample& smp : samples) {
        play(smp.at - now, 0.25f);
        now = smp.at;
        EXPECT_EQ(v, smp.v) << "at " << smp.at;
    }
    play(0.5f, 0.25f);
    EXPECT_EQ(e, 1);
    EXPECT_FALSE(s.active());
}

TEST_F(TweenSequence, ItemsReadTheirStartWhenReached) {
    SceneObject& o = world.create("o");
    tween::sequence(tweens)
        .append(tween::moveX(o.transform(), 10, 1).ease(Ease::Linear))
        .append(tween::moveX(o.transform(), 20, 1).ease(Ease::Linear));
    play(1.5f, 0.25f);
    // The second move starts from the 10 that the first one reached, so its midpoint is 15. Had it
    // read its start at creation, x would be 10 here.
    EXPECT_EQ(o.transform().position().x, 15);
}

// The same order whatever the frame rate, even when one frame covers everything.
class TweenSequenceFrames : public TweenSequence, public ::testing::WithParamInterface<float> {};

TEST_P(TweenSequenceFrames, CallbacksAndItemEventsFireInTimeOrder) {
    float x = 0, y = 0;
    tween::sequence(tweens)
        .append(linear(x, 1, 2).onComplete(note("X")))                                    // 0–2
        .append(linear(y, 1, 0.5f).loops(2).onStepComplete(note("Ystep")).onComplete(note("Y")))  // 2–3
        .insertCallback(2.75f, note("c2.75"))
        .insertCallback(1, note("c1"))
        .insertCallback(0.5f, note("c0.5"))
        .onComplete(note("sequence"));
    play(4, GetParam());
    // The callbacks were inserted latest first, yet they fire by time. Y loops at 2.5 and ends at
    // 3, so c2.75 falls between its two steps, and the last step comes before Y's completion and
    // then the sequence's.
    EXPECT_EQ(log, (std::vector<std::string>{"c0.5", "c1", "X", "Ystep", "c2.75", "Ystep", "Y", "sequence"}));
}

TEST_P(TweenSequenceFrames, NestedSequenceEventsInterleaveWithTheOuterOnes) {
    float a = 0, w = 0;
    Sequence inner = tween::sequence(tweens);
    inner.append(linear(w, 1, 1)).insertCallback(0.25f, note("inner")).loops(2);  // twice, 1 s each
    tween::sequence(tweens)
        .append(linear(a, 1, 1))  // 0–1
        .append(inner)            // 1–3
        .insertCallback(1.5f, note("outer"))
        .onComplete(note("done"));
    // Inner occupies 1 to 3 on the outer timeline, so its callback is due at 1.25 and 2.25 with
    // the outer one between them at 1.5. At 2.5 the second inner loop is half done.
    play(2.5f, GetParam());
    EXPECT_EQ(w, 0.5f);  // inner's second loop, halfway
    play(1, GetParam());
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "inner", "done"}));
}

TEST_P(TweenSequenceFrames, YoyoPlaysBackwardAndFiresCallbacksOncePerPass) {
    float v = 0;
    Sequence s = tween::sequence(tweens);
    s.append(linear(v, 10, 1))
        .insertCallback(0.25f, note("a"))
        .insertCallback(0.75f, note("b"))
        .loops(2, LoopType::Yoyo)
        .onStepComplete(note("step"))
        .onComplete(note("done"));
    play(1.5f, GetParam());
    EXPECT_EQ(v, 5);
    play(0.5f, GetParam());
    EXPECT_EQ(v, 0);
    // On the way back the order is mirrored: b is passed at 1.25 and a at 1.75. Each pass ends
    // with its own step, and completion follows the last one.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "step", "b", "a", "step", "done"}));
}

// With 10 each play call becomes a single frame, 0.375 makes many events fall inside a frame, and
// 0.125 puts frame ends exactly on the event times.
INSTANTIATE_TEST_SUITE_P(FrameLengths, TweenSequenceFrames, ::testing::Values(10.0f, 0.375f, 0.125f));

TEST_F(TweenSequence, RestartLoopsRewindItemsAndRefireTheStartCallback) {
    float v = 0;
    int starts = 0;
    // A callback at time zero belongs to the start of each loop, so it fires at 0, 1 and 2 s. The
    // end at 3 s begins no fourth loop and leaves the count at 3.
    tween::sequence(tweens).append(linear(v, 10, 1)).insertCallback(0, [&] { ++starts; }).loops(3);
    play(1.5f, 0.25f);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(starts, 2);
    play(1.5f, 0.25f);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(starts, 3);
}

TEST_F(TweenSequence, IncrementalLoopsLetRelativeItemsAddUp) {
    for (LoopType type : {LoopType::Restart, LoopType::Incremental}) {
        SceneObject& o = world.create("o");
        // Restart replays the same move from 0 to 1, ending at 1. Incremental lets each loop begin
        // where the last one ended, so three loops reach 3. A fresh object per type keeps the
        // first result out of the second.
        tween::sequence(tweens).append(tween::moveX(o.transform(), 1, 1).setRelative()).loops(3, type);
        play(3, 0.25f);
        EXPECT_EQ(o.transform().position().x, type == LoopType::Incremental ? 3 : 1);
    }
}

TEST_F(TweenSequence, ItemWhoseObjectIsDestroyedIsSkippedAndTheRestPlays) {
    SceneObject& o = world.create("o");
    bool itemCalled = false;
    Sequence s = tween::sequence(tweens);
    s.append(tween::moveX(o.transform(), 5, 1).onComplete([&] { itemCalled = true; }))
        .appendCallback(note("after"))
        .onComplete(note("done"));
    play(0.5f, 0.25f);
    // Halfway through the item. Its completion must stay silent, but the sequence continues to the
    // callback behind it and completes.
    world.destroy(o);
    play(1, 0.25f);
    EXPECT_FALSE(itemCalled);
    EXPECT_EQ(log, (std::vector<std::string>{"after", "done"}));
}

TEST_F(TweenSequence, ChangesAfterTheStartAreRefused) {
    float v = 0, late = 0;
    Sequence s = tween::sequence(tweens).append(linear(v, 1, 1));
    play(0.25f, 0.25f);
    // Has to exist before the append below, so that the warning is captured.
    LogCapture capture;
    Tween extra = linear(late, 1, 1);
    s.append(extra);
    EXPECT_TRUE(capture.contains(LogLevel::Warn, "started"));
    // The refused item did not lengthen the timeline.
    EXPECT_EQ(s.duration(), 1);
    play(0.5f, 0.25f);
    EXPECT_EQ(late, 0.5f);  // refused, so it plays on its own
}

}  // namespace
}  // namespace eng
