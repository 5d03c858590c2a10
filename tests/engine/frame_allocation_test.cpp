// A steady-state frame allocates nothing: update lists, physics steps,
// routine waits and the destruction pass reuse their storage.
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/task.h"
#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace {

struct Mover : eng::ComponentT<Mover> {
    float speed = 1;
    bool flag = false;
    void onUpdate() override { transform().translate({0, speed * world().time().deltaTime, 0}); }
    void onPhysicsStep() override { speed = -speed; }
    eng::Task pulse() {
        for (;;) {
            co_await eng::seconds(0.25f);
            co_await eng::until([this] { return !flag; });
            co_await eng::nextFrame();
        }
    }
    void onStart() override { startRoutine(pulse()); }
};

TEST(FrameAllocation, SteadyStateFrameAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    for (int i = 0; i < 200; ++i) tw.world().create("m").addComponent<Mover>();
    tw.frames(30);  // warm-up: starts, first routine frames, buffers grown
    eng::testing::AllocationScope scope;
    tw.frames(120);
    EXPECT_EQ(scope.count(), 0u);
}

TEST(FrameAllocation, CounterSeesAllocations) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    static int* volatile sink = nullptr;  // keeps the optimiser from eliding the pair
    eng::testing::AllocationScope scope;
    sink = new int(3);
    delete sink;
    EXPECT_EQ(scope.count(), 1u);
}

}  // namespace

namespace {

TEST(FrameAllocation, TogglingAnObjectWithChildrenAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    eng::SceneObject& parent = tw.world().create("pooled");
    for (int i = 0; i < 4; ++i) tw.world().create("part", &parent.transform()).addComponent<Mover>();
    parent.setActive(false);
    parent.setActive(true);  // warm-up
    tw.frames(2);
    eng::testing::AllocationScope scope;
    for (int i = 0; i < 50; ++i) {
        parent.setActive(false);
        parent.setActive(true);
    }
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace

namespace {

struct Leaf : eng::ComponentT<Leaf> {
    int updates = 0;
    void onUpdate() override { ++updates; }
};

// Trees made beforehand and destroyed a few a frame, as shots and effects
// that leave the field are: the destruction pass reuses its lists.
TEST(FrameAllocation, DestroyingPremadeTreesAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    eng::World& w = tw.world();
    std::vector<eng::SceneObject*> trees;
    for (int i = 0; i < 60; ++i) {
        eng::SceneObject& root = w.create("tree");
        root.addComponent<Leaf>();
        eng::SceneObject& child = w.create("branch", &root.transform());
        w.create("leaf", &child.transform()).addComponent<Leaf>();
        trees.push_back(&root);
    }
    trees.reserve(trees.size());
    tw.frames(2);
    for (int i = 0; i < 10; ++i) w.destroy(*trees[size_t(i)]);  // warm-up: the lists grow to a frame's worth
    tw.frame();
    eng::testing::AllocationScope scope;
    for (size_t i = 10; i < trees.size(); i += 10) {
        for (size_t k = i; k < i + 10; ++k) w.destroy(*trees[k]);
        tw.frame();
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(w.findFirst<Leaf>(true), nullptr) << "every tree went";
}

}  // namespace
