/*
 * Builds two worlds by the same steps and compares their state hashes, then changes one of them to
 * see which differences the hash picks up.
 */
#include <gtest/gtest.h>

#include "engine/scene/world_hash.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"

namespace {

void populate(eng::World& w) {
    w.create("a").transform().setPosition({1, 2, 0});
    w.create("b").setTag("Enemy");
}

TEST(WorldHash, SameStateSameHashAnyChangeShowsUp) {
    eng::testing::TestWorld x, y;
    populate(x.world());
    populate(y.world());
    x.frames(3);
    y.frames(3);
    EXPECT_EQ(eng::hashWorldState(x.world()), eng::hashWorldState(y.world()));

    uint64_t before = eng::hashWorldState(y.world());
    y.world().findByName("a")->transform().setPosition({1, 2.0001f, 0});
    EXPECT_NE(eng::hashWorldState(y.world()), before) << "a moved object";
    // Putting the exact position back restores the old hash, so it reflects the present state and
    // not the number of writes.
    y.world().findByName("a")->transform().setPosition({1, 2, 0});
    EXPECT_EQ(eng::hashWorldState(y.world()), before);
    y.world().random().gameplay.nextU32();
    EXPECT_NE(eng::hashWorldState(y.world()), before) << "a random draw";
}

TEST(WorldHash, HexIsSixteenDigits) {
    EXPECT_EQ(eng::hashToHex(0xabcull), "0000000000000abc");
}

}  // namespace
