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

// Trees destroyed a few a frame while as many are made between frames, as
// shots and effects come and go: the destruction pass reuses its lists.
TEST(FrameAllocation, DestroyingTreesAllocatesNothingInTheFrame) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    eng::World& w = tw.world();
    auto makeTrees = [&w](std::vector<eng::SceneObject*>& out) {
        out.clear();
        for (int i = 0; i < 10; ++i) {
            eng::SceneObject& root = w.create("tree");
            root.addComponent<Leaf>();
            eng::SceneObject& child = w.create("branch", &root.transform());
            w.create("leaf", &child.transform()).addComponent<Leaf>();
            out.push_back(&root);
        }
    };
    std::vector<eng::SceneObject*> trees;
    uint64_t inFrames = 0;
    for (int round = 0; round < 20; ++round) {
        makeTrees(trees);  // between frames: making allocates, and is not what this counts
        tw.frame();
        for (eng::SceneObject* t : trees) w.destroy(*t);
        eng::testing::AllocationScope scope;
        tw.frame();
        if (round >= 2) inFrames += scope.count();  // two rounds to grow the lists
    }
    EXPECT_EQ(inFrames, 0u);
    EXPECT_EQ(w.findFirst<Leaf>(true), nullptr) << "every tree went";
}

}  // namespace
