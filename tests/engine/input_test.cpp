// Input: injected events apply at the next frame's input phase, in order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/testing/test_world.h"

namespace {

TEST(Input, PointersApplyAtNextFrameWithDeltasAndPrimaryFlag) {
    eng::testing::TestWorld tw;
    eng::Input& in = tw.world().input();
    std::vector<eng::PointerEvent> seen;
    in.pointerEvents.add([&](const eng::PointerEvent& e) { seen.push_back(e); });

    // Touch positions are fractions of the screen, while events report them scaled by screenSize:
    // moving from 0.5 to 0.6 gives a delta of 0.1 × width.
    tw.touchDown(0, {0.5f, 0.5f});
    EXPECT_EQ(in.pointerCount(), 0) << "nothing happens before the frame";
    tw.frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].primary);
    EXPECT_EQ(in.pointerCount(), 1);

    tw.touchDown(1, {0.2f, 0.2f});
    tw.touchMove(0, {0.6f, 0.5f});
    tw.touchMove(0, {0.6f, 0.5f});  // no movement: no event
    tw.touchUp(0);
    tw.frame();
    // One event from the first frame, then the second finger's down, a single move and the up.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[1].primary) << "a second finger is not primary";
    EXPECT_EQ(seen[2].phase, eng::PointerPhase::Move);
    EXPECT_FLOAT_EQ(seen[2].delta.x, 0.1f * in.screenSize().x);
    EXPECT_EQ(seen[3].phase, eng::PointerPhase::Up);
    EXPECT_FLOAT_EQ(seen[3].screen.x, 0.6f * in.screenSize().x) << "up at the last position";
    // Finger 1 is still down after finger 0 lifted.
    EXPECT_EQ(in.pointerCount(), 1);
}

TEST(Input, StrayEventsAreIgnored) {
    eng::testing::TestWorld tw;
    eng::Input& in = tw.world().input();
    int events = 0;
    in.pointerEvents.add([&](const eng::PointerEvent&) { ++events; });
    tw.touchUp(3);
    tw.touchMove(3, {0.1f, 0.1f});
    tw.touchDown(2, {0.1f, 0.1f});
    tw.touchDown(2, {0.3f, 0.1f});  // repeated down of a pointer already down
    tw.frame();
    // Only the first down of pointer 2 counts; pointer 3 was never down, so its up and move are
    // dropped.
    EXPECT_EQ(events, 1);
}

TEST(Input, KeyEdgesLastOneFrame) {
    eng::testing::TestWorld tw;
    eng::Input& in = tw.world().input();
    // The key goes down and up before the frame runs, so the press is reported although the key is
    // no longer held.
    tw.pressKey(eng::Key::Back);
    tw.frame();
    EXPECT_TRUE(in.backPressed());
    EXPECT_FALSE(in.getKey(eng::Key::Back));
    tw.frame();
    EXPECT_FALSE(in.backPressed());
    in.keyDown(eng::Key::Space);
    // The first frame carries the down edge; by the second only the held state is left, as no key
    // up was sent.
    tw.frame();
    tw.frame();
    EXPECT_TRUE(in.getKey(eng::Key::Space));
    EXPECT_FALSE(in.getKeyDown(eng::Key::Space));
}

TEST(Input, KeyNamesRoundTrip) {
    // Starts at 1, so the key with value 0 is not expected to round-trip.
    for (int k = 1; k < static_cast<int>(eng::Key::Count); ++k) {
        auto key = static_cast<eng::Key>(k);
        EXPECT_EQ(eng::keyFromName(eng::keyName(key)), key);
    }
    // A lower-case name resolves too, and an unknown one gives an empty optional.
    EXPECT_EQ(eng::keyFromName("escape"), eng::Key::Escape);
    EXPECT_FALSE(eng::keyFromName("Hyper").has_value());
}

}  // namespace
