// Deferred destruction: queries still see a destroyed object until the end of
// the frame, handles report it gone afterwards, delayed destroys count scaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Records its hook calls in a vector owned by the test. The log pointer starts null, so hooks that
// run before the test sets it leave no trace, and the vector must stay alive until the last hook
// has run.
struct Marker : eng::ComponentT<Marker> {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onDisable() override {
        if (log) log->push_back(name + ".disable");
    }
    void onDestroy() override {
        if (log) log->push_back(name + ".destroy");
    }
};

TEST(Destroy, TakesEffectAtEndOfFrameAndChildrenGoWithParent) {
    TestWorld tw;
    eng::World& w = tw.world();
    std::vector<std::string> log;
    eng::SceneObject& parent = w.create("parent");
    eng::SceneObject& child = w.create("child", &parent.transform());
    auto& pm = parent.addComponent<Marker>();
    pm.log = &log;
    pm.name = "parent";
    auto& cm = child.addComponent<Marker>();
    cm.log = &log;
    cm.name = "child";
    // Plain references to these objects must not be used once the destroys are processed, so what
    // happens afterwards is asked through Ref handles taken beforehand.
    eng::Ref<eng::SceneObject> parentRef(&parent), childRef(&child);
    eng::Ref<Marker> markerRef(&cm);

    w.destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_NE(parent.getComponentInChildren<Marker>(), nullptr);
    EXPECT_TRUE(log.empty());

    // Runs the pending destroys directly instead of a whole frame. The expected log shows two
    // passes over the tree, parent first in both: each object is disabled before the first one
    // gets its destroy hook.
    w.processDestroys();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(log, (std::vector<std::string>{"parent.disable", "child.disable", "parent.destroy", "child.destroy"}));
    EXPECT_EQ(w.objectCount(), 0u);
}

TEST(Destroy, DelayedDestroyCountsScaledTimeAndFreezesAtTimeScaleZero) {
    TestWorld tw;
    eng::World& w = tw.world();
    eng::Ref<eng::SceneObject> ref(&w.create("enemy"));
    // Scaled time adds up to 2.0 s, then nothing during the 10 s at scale 0, then 3.9 s and
    // finally 4.1 s. Stopping 0.1 s on either side of the 4 s delay keeps the result clear of
    // float rounding.
    w.destroy(*ref, 4.0f);
    tw.advance(2.0f);
    w.setTimeScale(0);
    tw.advance(10.0f);
    EXPECT_TRUE(ref) << "frozen while the time scale is 0";
    w.setTimeScale(1);
    tw.advance(1.9f);
    EXPECT_TRUE(ref);
    tw.advance(0.2f);
    EXPECT_FALSE(ref);
}

TEST(Destroy, UnscaledDelayIgnoresTimeScale) {
    TestWorld tw;
    eng::World& w = tw.world();
    eng::Ref<eng::SceneObject> ref(&w.create("sound"));
    w.setTimeScale(0);
    // The scale is already 0 here, so a scaled delay would never run out. The checks fall at 0.45
    // s and 0.55 s, on both sides of the 0.5 s delay.
    w.destroy(*ref, 0.5f, /*unscaled=*/true);
    tw.advance(0.45f);
    EXPECT_TRUE(ref);
    tw.advance(0.1f);
    EXPECT_FALSE(ref);
}

struct DestroysOther : eng::ComponentT<DestroysOther> {
    eng::Ref<eng::SceneObject> other;
    void onDestroy() override {
        if (other) world().destroy(*other);
    }
};

TEST(Destroy, CascadeFromDestroyHookCompletesInSameFrame) {
    TestWorld tw;
    eng::World& w = tw.world();
    eng::SceneObject& a = w.create("a");
    eng::Ref<eng::SceneObject> b(&w.create("b"));
    a.addComponent<DestroysOther>().other = b;
    w.destroy(a);
    // A single frame has to be enough: b is queued while the hook of a is running, so the destroy
    // pass must also pick up requests made during the pass.
    tw.frame();
    EXPECT_FALSE(b);
}

// Counts before it suspends, so the tick of the frame that starts the routine is included: one at
// start plus two resumes give 3 after three frames.
struct Looper : eng::ComponentT<Looper> {
    int ticks = 0;
    eng::Task loop() {
        for (;;) {
            ++ticks;
            co_await eng::nextFrame();
        }
    }
    void onStart() override { startRoutine(loop()); }
};

TEST(Destroy, RoutinesOfDestroyedObjectStopAndComponentRemovalIsDeferred) {
    TestWorld tw;
    eng::World& w = tw.world();
    eng::SceneObject& o = w.create("o");
    Looper& l = o.addComponent<Looper>();
    tw.frames(3);
    EXPECT_EQ(l.ticks, 3);
    EXPECT_EQ(w.routines().activeCount(), 1u);
    // The component stays reachable until the frame ends. After that l dangles, which is why the
    // later checks go through getComponent and the routine count.
    o.removeComponent(l);
    EXPECT_EQ(o.getComponent<Looper>(), &l);
    tw.frame();
    EXPECT_EQ(o.getComponent<Looper>(), nullptr);
    EXPECT_EQ(w.routines().activeCount(), 0u);
    tw.frames(2);  // nothing resumes into freed memory (sanitizer builds check this)
}

}  // namespace
