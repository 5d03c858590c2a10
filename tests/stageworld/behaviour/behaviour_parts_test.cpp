// The behaviour companions: the animation-event dispatcher, the lifetime
// timer and the plain state machine.
#include <gtest/gtest.h>

#include "stageworld/behaviour/animator_event_dispatcher.h"
#include "stageworld/behaviour/lifetime.h"
#include "stageworld/behaviour/state_graph.h"
#include "tests/stageworld/behaviour/behaviour_test_support.h"

namespace sw::testing {
namespace {

// Checks three small helpers, each on its own. The dispatcher calls bound slots either in turn or
// by index, and an animator event can drive it. The lifetime timer removes its object unless
// someone has subscribed to its end. The state machine runs the begin, update and end callbacks of
// one state at a time. Callbacks append to a string or counter, so order and number of calls can
// be compared.
TEST(AnimatorEventDispatcher, DispatchesSlotsInTurnOverTheSlotsEverUsed) {
    eng::testing::TestWorld tw;
    AnimatorEventDispatcher& d = tw.world().create("Body").addComponent<AnimatorEventDispatcher>();
    d.EventDispatch();  // nothing bound yet: no slot, nothing counted
    EXPECT_EQ(d.eventIndex(), 0);
    std::string order;
    d.Bind(0, [&] { order += "0"; });
    d.Bind(1, [&] { order += "1"; });
    d.Bind(2, [&] { order += "2"; });
    d.Unbind(1);  // emptied, still counted
    // Three slots are visited twice: 0, empty 1, 2, then the same again. The emptied slot uses up
    // its turn silently, which gives "0202" and not "020202".
    for (int i = 0; i < 6; ++i) d.EventDispatch();
    EXPECT_EQ(order, "0202");
    EXPECT_EQ(d.slotCount(), 3);
    d.Bind(2, [&] { order += "B"; });  // replaces
    d.EventDispatchIndex(2);
    d.EventDispatchIndex(7);  // never bound
    EXPECT_EQ(order, "0202B");
}

TEST(AnimatorEventDispatcher, AnimationEventsReachItThroughTheAnimator) {
    eng::testing::TestWorld tw;
    AnimatedEntity e = makeAnimatedEntity(tw.world());
    int hits = 0;
    e.dispatcher->Bind(0, [&] { ++hits; });
    e.animator->setTrigger("Act");
    // Past the event at 0.25 s but before the clip ends at 0.5 s, so one hit is due.
    tw.advance(0.3f);
    EXPECT_EQ(hits, 1);
}

TEST(Lifetime, WithoutASubscriberItRemovesItsObject) {
    eng::testing::TestWorld tw;
    eng::SceneObject& o = tw.world().create("Timed");
    o.addComponent<Lifetime>().lifeTime = 0.5f;
    // The Ref turns false once the object is destroyed; the plain reference o could not be checked
    // then.
    eng::Ref<eng::SceneObject> ref(&o);
    tw.advance(0.45f);
    EXPECT_TRUE(ref);
    tw.advance(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Lifetime, WithASubscriberItTellsItOnceAndLeavesTheObject) {
    eng::testing::TestWorld tw;
    eng::SceneObject& o = tw.world().create("Timed");
    Lifetime& l = o.addComponent<Lifetime>();
    l.lifeTime = 0.5f;
    int ends = 0;
    l.onLifeTimeEnd += [&] { ++ends; };
    eng::Ref<eng::SceneObject> ref(&o);
    // Four lifetimes pass, so a timer that restarted or kept firing would count more than one end.
    tw.advance(2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ends, 1);
}

TEST(StateGraph, ChangingStateEndsTheOldOneBeforeTheNewBegins) {
    std::string log;
    auto state = [&](std::string n) {
        // The name is captured by value because n is gone when the lambda returns; log outlives
        // the states and is captured by reference. The marks are + for begin, . for update and -
        // for end.
        return State(n, [&log, n] { log += n + "+"; }, [&log, n] { log += n + "."; }, [&log, n] { log += n + "-"; });
    };
    StateGraph g;
    EXPECT_TRUE(g.IsStopped());
    g.ChangeState(state("A"));
    g.Update();
    g.ChangeState(state("B"));
    EXPECT_EQ(g.CurrentState()->name, "B");
    g.Stop();
    // Updating a stopped graph adds nothing: the log still ends with "B-".
    g.Update();
    EXPECT_TRUE(g.IsStopped());
    EXPECT_EQ(log, "A+A.A-B+B-");
    g.ChangeState(State("Bare", nullptr, nullptr, nullptr));  // callbacks are optional
    g.Update();
    g.Reset();
    EXPECT_TRUE(g.IsStopped());
}

}  // namespace
}  // namespace sw::testing
