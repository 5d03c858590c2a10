// The pools: last in first out, creation and callbacks, the per-world named
// registry, the bounded free list, and the timed switch.
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "util/deactivate_after_time.h"
#include "util/pool.h"
#include "util/simple_pool.h"
#include "util/simple_pool_helper.h"

namespace rs::testing {
namespace {

// The counter gives a copied object some state to carry over, and lets a callback leave a visible
// mark.
class Thing : public eng::ComponentT<Thing> {
public:
    int uses = 0;
};

// Objects made here belong to the world, so a pool can be left holding one that the world has
// since destroyed.
struct Pools : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& world() { return tw.world(); }
    Thing* make(const char* name = "thing") { return &world().create(name).addComponent<Thing>(); }
};

TEST_F(Pools, PopulateMakesAndPushesEveryObject) {
    int made = 0, pushed = 0;
    SimplePool<Thing> pool(
        [&](Thing*) {
            ++made;
            return make();
        },
        [&](Thing*) { ++pushed; }, nullptr);
    // Populating creates each object and sends it through the push callback, so both counters
    // reach 3 along with the free list.
    EXPECT_TRUE(pool.Populate(3));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pushed, 3);
    EXPECT_EQ(pool.freeCount(), 3);
    // Asking for nothing succeeds, while a pool with neither a creation function nor a blueprint
    // reports failure when asked for two.
    EXPECT_TRUE(pool.Populate(0));
    SimplePool<Thing> empty;
    EXPECT_FALSE(empty.Populate(2)) << "nothing to make objects from";
}

TEST_F(Pools, LastInFirstOutThenNewOnesSkippingDestroyedObjects) {
    SimplePool<Thing> pool([&](Thing*) { return make("new"); }, nullptr, nullptr);
    Thing* a = make("a");
    Thing* b = make("b");
    pool.Push(a);
    pool.Push(b);
    EXPECT_EQ(pool.Pop(), b);
    EXPECT_EQ(pool.Pop(), a);
    // Both pushed objects are out again, so the free list is empty and the pool has to create this
    // one.
    EXPECT_EQ(pool.Pop()->sceneObject().name(), "new");
    Thing* gone = make("gone");
    pool.Push(a);
    pool.Push(gone);
    world().destroy(gone->sceneObject());
    // The frame completes the destruction. The destroyed object lies on top of a, so Pop has to
    // pass over it to reach a live one.
    tw.frame();
    EXPECT_EQ(pool.Pop(), a) << "the destroyed one is skipped";
    // A null is dropped rather than stored, otherwise a later Pop could hand it out as a free
    // object.
    pool.Push(nullptr);
    EXPECT_EQ(pool.freeCount(), 0);
}

TEST_F(Pools, WithoutACreationFunctionTheBlueprintIsCopied) {
    Thing* original = make("blueprint");
    original->uses = 7;
    int popped = 0;
    SimplePool<Thing> pool(original, nullptr, nullptr, [&](Thing* t) {
        ++popped;
        // The check is needed because this callback also runs when the pool had nothing to give.
        if (t) ++t->uses;
    });
    Thing* copy = pool.Pop();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The copy takes over the blueprint's 7 and the pop callback adds 1.
    EXPECT_EQ(copy->uses, 8);
    EXPECT_EQ(pool.liveCount(), 1);
    SimplePool<Thing> none;
    int calls = 0;
    none.OnPop = [&](Thing* t) {
        ++calls;
        EXPECT_EQ(t, nullptr);
    };
    EXPECT_EQ(none.Pop(), nullptr);
    EXPECT_EQ(calls, 1) << "OnPop runs with nothing";
    pool.Push(copy);
    pool.Clear(true);
    tw.frame();
    EXPECT_EQ(pool.liveCount(), 0);
}

TEST_F(Pools, TheRegistryKnowsNamedPoolsPerWorld) {
    EXPECT_FALSE(SimplePoolHelper::HasPool<Thing>(world(), "x"));
    // The first request under a name creates the pool, and later ones return the same object, as
    // the address comparison below confirms.
    SimplePool<Thing>& x = SimplePoolHelper::GetPool<Thing>(world(), "x");
    EXPECT_TRUE(SimplePoolHelper::HasPool<Thing>(world(), "x"));
    EXPECT_EQ(&SimplePoolHelper::GetPool<Thing>(world(), "x"), &x);
    SimplePoolHelper::GetPool<Thing>(world(), "");
    EXPECT_FALSE(SimplePoolHelper::HasPool<Thing>(world(), ""));
    Thing* t = make();
    // Push is given no world, so it has to find the right registry through the object itself.
    // Popping from this world's pool "x" shows that it did.
    SimplePoolHelper::Push(t, "x");
    EXPECT_EQ(SimplePoolHelper::Pop<Thing>(world(), "x"), t);
    // A later world starts with no pools, whatever the earlier one left.
    eng::testing::TestWorld other;
    EXPECT_FALSE(SimplePoolHelper::HasPool<Thing>(other.world(), "x"));
}

class Resettable : public Poolable {
public:
    int resets = 0;
    void Reset() override { ++resets; }
};

class ResettablePool : public Pool<Resettable> {
public:
    using Pool::Pool;
    // The pool deals in plain pointers while this list owns the objects for the whole test. An
    // object that the full pool turns away therefore stays valid and can still be examined.
    std::vector<std::unique_ptr<Resettable>> made;

protected:
    Resettable* NewObject() override { return made.emplace_back(std::make_unique<Resettable>()).get(); }
};

TEST(BoundedPool, KeepsAtMostMaxFreeAndResetsEveryObject) {
    ResettablePool pool(2);
    Resettable* a = pool.Obtain();
    Resettable* b = pool.Obtain();
    Resettable* c = pool.Obtain();
    pool.Free(a);
    pool.Free(b);
    // The pool already holds its two, so c is not kept, yet it must still be reset. That makes
    // three resets, with the free count and the peak both at 2.
    pool.Free(c);
    EXPECT_EQ(pool.GetFree(), 2);
    EXPECT_EQ(pool.peak, 2);
    EXPECT_EQ(a->resets + b->resets + c->resets, 3);
    EXPECT_EQ(pool.Obtain(), b) << "last freed first";
    eng::LogCapture log;
    pool.Free(nullptr);
    pool.FreeAll(nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "object cannot be null."));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "objects cannot be null."));
    pool.Clear();
    // After Clear the list is empty, so a and c fill both places. A null among the entries is
    // skipped, unlike a null in place of the whole list, which is logged as an error.
    pool.FreeAll({a, nullptr, c});
    EXPECT_EQ(pool.GetFree(), 2);
}

TEST_F(Pools, ATimedSwitchTurnsOnThenOffOnce) {
    eng::SceneObject& target = world().create("target");
    target.setActive(false);
    // The timer sits on an object of its own, which stays active while the target is switched off.
    auto& timer = world().create("timer").addComponent<DeactivateAfterTime>();
    timer.deactivatedObject = &target;
    timer.activationTime = 1;
    timer.deactivationTime = 3;
    // Float32 frame sums land a hair short (sixty 1/60 s frames make 0.9999997),
    // so each switch is checked a frame away from its time.
    tw.frames(59);
    EXPECT_FALSE(target.activeSelf());
    // This makes 62 frames, just past the 1 second mark. The next step ends at 178 frames, just
    // short of 3 seconds, and the last at 182, just beyond it.
    tw.frames(3);
    EXPECT_TRUE(target.activeSelf());
    tw.frames(116);
    EXPECT_TRUE(target.activeSelf());
    tw.frames(4);
    EXPECT_FALSE(target.activeSelf());
    // Switched on by hand after both times have passed, the target must stay on, which shows that
    // the timer does not keep forcing it off.
    target.setActive(true);
    tw.advance(2);
    EXPECT_TRUE(target.activeSelf()) << "each switch happens once";
}

}  // namespace
}  // namespace rs::testing
