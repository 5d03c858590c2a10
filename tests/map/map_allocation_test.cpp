/*
 * Counts memory allocations while the map scrolls with decorated tiles and loose crates. After a
 * warm-up long enough to fill the tile pool, a further minute of scrolling must allocate nothing,
 * even though reused tiles roll their decor again. The test skips in builds that cannot count
 * allocations.
 */
#include <gtest/gtest.h>

#include "engine/testing/allocation_counter.h"
#include "map/decor_randomizer.h"
#include "map/environement_randomizer.h"
#include "tests/map/map_test_support.h"

namespace rs::testing {
namespace {

// Tiles with decor, so reuse rerolls randomisers too.
struct ScrollingAllocations : MapFixture {
    ScrollingAllocations() {
        for (const char* t : {"tileA1", "tileA2"})
            tw.world().templates().registerBuilder(t, [](eng::SceneObject& root, const eng::Json&) {
                root.addComponent<Background>();
                for (int i = 0; i < 4; ++i) {
                    auto& e = root.world().create("Decor", &root.transform()).addComponent<EnvironementRandomizer>();
                    e.spriteSwap = e.randomizePosition = e.randomizePresence = true;
                    e.radius = 0.5f;
                    e.presenceChance = 60;
                }
            });
    }
};

TEST_F(ScrollingAllocations, SteadyScrollingReusesTilesAndAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    build();
    // Objects under this parent are moved along with the ground, so that work is measured too.
    for (int i = 0; i < 5; ++i) tw.world().create("Crate", parents->movableEntities);
    tw.advance(120);  // every kind of tile has been seen often enough
    // Counting starts with this object, so it is made after the warm-up.
    eng::testing::AllocationScope scope;
    tw.advance(60);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace rs::testing
