// Pooled tween slots: a slot that served plain tweens can become a short
// sequence later without allocating.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace eng {
namespace {

TEST(TweenPool, SlotsOfPlainTweensTakeShortSequencesWithoutAllocating) {
    if (!testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    testing::TestWorld tw;
    TweenManager& tm = tw.world().tweens();
    float v = 0;
    auto get = [&v] { return v; };
    auto set = [&v](float x) { v = x; };
    // Grow the pool with plain tweens only, and let them finish.
    for (int i = 0; i < 16; ++i) tween::floatTo(tm, {}, get, set, 1, 0.05f);
    tw.frames(10);
    const size_t slots = tm.poolSize();
    testing::AllocationScope scope;
    for (int round = 0; round < 3; ++round) {
        Sequence s = tween::sequence(tm);
        s.append(tween::floatTo(tm, {}, get, set, 1, 0.02f)).appendInterval(0.02f).append(
            tween::floatTo(tm, {}, get, set, 0, 0.02f));
        tw.frames(10);
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(tm.poolSize(), slots) << "the old slots were reused";
}

}  // namespace
}  // namespace eng
