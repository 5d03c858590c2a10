// Animators as components: registration order, time modes, resets, copies,
// callbacks that tear things down, and parameters the controller lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/services/log.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "tests/engine/anim_test_support.h"

namespace eng {
namespace {

using testing::loadController;

// Idle loops a 1 s clip with a "Tick" at 0; Attack (0.5 s) hits twice and returns.
const std::string kEnemy = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Rage", "type": "int", "default": 1},
                 {"name": "Alert", "type": "bool"}],
  "layers": [{"defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0, "function": "Tick"}]},
               {"name": "Attack", "length": 0.5, "events": [{"time": 0.1, "function": "Hit"},
                                                            {"time": 0.1, "function": "Sound"},
                                                            {"time": 0.3, "function": "Hit"}]}],
    "transitions": [
      {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

// Gives each test its own world, one controller shared by the spawned animators, and a log that
// records events as "who:function" in the order they fire. A frame of the test world lasts 1/60 s,
// which the time checks below rely on.
class AnimLifecycle : public ::testing::Test {
protected:
    // Must stay declared before the world reference, which is taken from it during initialization.
    testing::TestWorld tw;
    World& world = tw.world();
    std::shared_ptr<const AnimatorController> enemy = loadController(kEnemy);
    std::vector<std::string> log;

    // The object is active from the start, so the animator takes part from the next frame on. The
    // returned reference is good only while the object lives.
    Animator& spawn(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = world.create(name, parent ? &parent->transform() : nullptr);
        Animator& a = o.addComponent<Animator>();
        a.setController(enemy);
        return a;
    }
    // Binding adds a handler instead of replacing earlier ones, and handlers for one event run in
    // binding order. Tests use this by logging first and then binding a second handler that
    // disrupts the dispatch.
    void logEvents(Animator& a, const std::string& who) {
        for (const char* e : {"Tick", "Hit", "Sound"})
            a.bindEvent(e, [this, who](const AnimationEvent& ev) { log.push_back(who + ":" + std::string(ev.function)); });
    }
};

TEST_F(AnimLifecycle, UpdatesInCreationOrderWhateverTheActivationOrder) {
    SceneObject& early = world.create("early");
    // Switched off before the component is added, so the animator does not register until the
    // object is activated below, after the second one.
    early.setActive(false);
    Animator& first = early.addComponent<Animator>();  // created first, registered last
    first.setController(enemy);
    Animator& second = spawn("second");
    logEvents(first, "first");
    logEvents(second, "second");
    early.setActive(true);
    tw.frame();
    // Idle has its Tick at time 0, so one frame is enough to get an event from both animators.
    EXPECT_EQ(log, (std::vector<std::string>{"first:Tick", "second:Tick"}));
    EXPECT_EQ(world.animators().count(), 2u);
}

TEST_F(AnimLifecycle, UnscaledRunsAtTimeScaleZeroScaledFreezes) {
    Animator& scaled = spawn("enemy");
    Animator& ui = spawn("menu");
    ui.updateMode = Animator::UpdateMode::Unscaled;
    // Moves both animators off zero first, so the frozen one can be seen holding 1/60 instead of
    // merely starting at 0.
    tw.frame();
    world.setTimeScale(0);
    scaled.setTrigger("Attack");
    ui.setTrigger("Attack");
    tw.frames(15);
    EXPECT_TRUE(scaled.isInState(0, "Idle"));
    EXPECT_FLOAT_EQ(scaled.normalizedTime(0), 1.0f / 60);
    // A trigger can be read like a bool; it stays set until an update with time to spend takes the
    // transition.
    EXPECT_TRUE(scaled.getBool("Attack")) << "waits for time to run";
    EXPECT_TRUE(ui.isInState(0, "Attack"));
    // 15 frames are 0.25 s, half of the 0.5 s clip. The transition is taken at the start of the
    // first of them, so that frame's time already counts towards Attack.
    EXPECT_NEAR(ui.normalizedTime(0), 15.0 / 60 / 0.5, 1e-5);

    world.setTimeScale(0.5f);
    tw.frame();
    EXPECT_TRUE(scaled.isInState(0, "Attack"));
    // At half scale the frame is worth 0.5/60 s, and dividing by the 0.5 s clip gives about
    // 0.0167. The trigger set during the freeze is used up here.
    EXPECT_NEAR(scaled.normalizedTime(0), 0.5 / 60 / 0.5, 1e-6);
}

TEST_F(AnimLifecycle, ReactivationResetsStatesAndParameters) {
    Animator& a = spawn("pooled");
    int signals = 0;
    a.stateEntered += [&](int, const std::string&) { ++signals; };
    tw.frame();
    a.setInt("Rage", 5);
    a.setBool("Alert", true);
    a.setTrigger("Attack");
    tw.frames(3);
    ASSERT_TRUE(a.isInState(0, "Attack"));
    // Left pending on purpose, so the reset has a trigger to clear as well as a state and two
    // values.
    a.setTrigger("Attack");
    // Entering Attack has already raised the signal; zeroing the count isolates what the reset
    // itself does.
    signals = 0;

    a.sceneObject().setActive(false);
    a.sceneObject().setActive(true);
    EXPECT_TRUE(a.isInState(0, "Idle"));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 0);
    // Back to the controller's default of 1, not to zero.
    EXPECT_EQ(a.getInt("Rage"), 1);
    EXPECT_FALSE(a.getBool("Alert"));
    EXPECT_FALSE(a.getBool("Attack"));
    EXPECT_EQ(signals, 0) << "a reset is not a state change";

    // Disabling the component alone does the same.
    a.setInt("Rage", 7);
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_EQ(a.getInt("Rage"), 1);
}

// The counterpart of the reset above: activating an object for the first time must not wipe what
// was set up while it was inactive.
TEST_F(AnimLifecycle, FirstActivationKeepsWhatTheCreatorSet) {
    SceneObject& o = world.create("late");
    o.setActive(false);
    Animator& a = o.addComponent<Animator>();
    a.setController(enemy);
    a.setInt("Rage", 3);
    // The last argument is a fraction of the clip, so this starts Attack halfway through.
    a.play("Attack", 0, 0.5f);
    o.setActive(true);
    EXPECT_EQ(a.getInt("Rage"), 3);
    EXPECT_TRUE(a.isInState(0, "Attack"));
}

TEST_F(AnimLifecycle, CopiesTakeStateButNotBindings) {
    // Created under the template root, where animators do not advance, so the original keeps its
    // prepared state through the frames below.
    SceneObject& tmpl = world.create("goblin", &world.templateRoot().transform());
    Animator& original = tmpl.addComponent<Animator>();
    original.setController(enemy);
    original.setInt("Rage", 4);
    // A tenth of the clip is 0.05 s, just before the first Hit at 0.1 s, so a copy still has both
    // hits ahead of it.
    original.play("Attack", 0, 0.1f);
    original.speed = 0.5f;
    int originalCalls = 0;
    original.bindEvent("Hit", [&](const AnimationEvent&) { ++originalCalls; });
    original.stateEntered += [&](int, const std::string&) { ++originalCalls; };

    Animator* copy = world.instantiate(tmpl).getComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &original);
    // The pointers match: the copy shares the controller and does not clone it.
    EXPECT_EQ(copy->controller(), enemy);
    EXPECT_EQ(copy->getInt("Rage"), 4);
    EXPECT_TRUE(copy->isInState(0, "Attack"));
    EXPECT_FLOAT_EQ(copy->normalizedTime(0), 0.1f);
    EXPECT_FLOAT_EQ(copy->speed, 0.5f);

    int copyHits = 0;
    copy->bindEvent("Hit", [&](const AnimationEvent&) { ++copyHits; });
    tw.frames(120);
    // 120 frames are 2 s, or 1 s of clip time at speed 0.5. The 0.45 s left of Attack crosses the
    // hits at 0.1 and 0.3, and the rest is spent in Idle.
    EXPECT_EQ(copyHits, 2);
    EXPECT_EQ(originalCalls, 0) << "templates do not animate and copies do not call their handlers";
    EXPECT_TRUE(copy->isInState(0, "Idle"));
}

TEST_F(AnimLifecycle, CallbackDestroyingItsObjectStopsDispatch) {
    Animator& doomed = spawn("doomed");
    Animator& other = spawn("other");
    logEvents(doomed, "doomed");
    logEvents(other, "other");
    // Tracks the object's lifetime, to tell an object marked for destruction from one that is
    // gone.
    Ref<SceneObject> ref(&doomed.sceneObject());
    // Bound after the logging handler, so the first Hit is still recorded before the object is
    // destroyed.
    doomed.bindEvent("Hit", [&](const AnimationEvent&) { world.destroy(doomed.sceneObject()); });
    doomed.setTrigger("Attack");
    other.setTrigger("Attack");
    // Enters Attack and reaches 1/60 s, short of the first event at 0.1. The 0.45 s step that
    // follows ends near 0.467 s: past both hits but before the clip's end at 0.5.
    tw.frame();
    log.clear();
    world.animators().update(0.45f, 0.45f);  // both hits and the sound in one update
    // The first Hit handler runs, the destroying one ends it: no Sound, no second Hit.
    EXPECT_EQ(log, (std::vector<std::string>{"doomed:Hit", "other:Hit", "other:Sound", "other:Hit"}));
    // Destruction is deferred: the object still exists after the callback and goes away during the
    // next frame.
    EXPECT_TRUE(ref);
    tw.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.animators().count(), 1u);
    tw.frames(60);
    EXPECT_TRUE(other.isInState(0, "Idle"));
}

// Harsher than the deferred case: the object and its animator are gone while the update is still
// working through that animator's events.
TEST_F(AnimLifecycle, CallbackFreeingItsObjectAtOnceIsSafe) {
    Animator& doomed = spawn("doomed");
    Animator& other = spawn("other");
    logEvents(other, "other");
    int hits = 0;
    doomed.bindEvent("Hit", [&](const AnimationEvent&) {
        // Counts before the teardown, so the handler uses none of its captures once its animator
        // has been destroyed.
        ++hits;
        world.destroyImmediateForTeardown(doomed.sceneObject());
    });
    doomed.setTrigger("Attack");
    other.setTrigger("Attack");
    tw.frame();
    log.clear();
    world.animators().update(0.45f, 0.45f);
    EXPECT_EQ(hits, 1);
    // Freeing one animator in the middle of the update must not make the loop skip or repeat the
    // next one: other still gets its three events in order.
    EXPECT_EQ(log, (std::vector<std::string>{"other:Hit", "other:Sound", "other:Hit"}));
    EXPECT_EQ(world.animators().count(), 1u);
    EXPECT_EQ(world.findByName("doomed"), nullptr);
}

TEST_F(AnimLifecycle, CallbackDisablingOrRestartingStopsThatUpdate) {
    Animator& a = spawn("enemy");
    logEvents(a, "a");
    // Bound after the logging handler, so "a:Sound" is recorded before the animator is disabled.
    a.bindEvent("Sound", [&](const AnimationEvent&) { a.setEnabled(false); });
    a.setTrigger("Attack");
    tw.frame();
    world.animators().update(0.45f, 0.45f);
    // The log was not cleared after the first frame, so this also shows that Idle's Tick did not
    // fire: the trigger moved the animator to Attack before Idle could advance.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Hit", "a:Sound"}));
    tw.frames(10);
    EXPECT_EQ(log.size(), 2u) << "disabled animators do not advance";

    Animator& b = spawn("boss");
    log.clear();
    logEvents(b, "b");
    b.bindEvent("Hit", [&](const AnimationEvent&) { b.play("Idle", 0, 0.5f); });
    b.setTrigger("Attack");
    tw.frame();
    world.animators().update(0.45f, 0.45f);
    // Both the Sound at the same time as the Hit and the later Hit belong to the state that was
    // left, so they are dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"b:Hit"}));
    EXPECT_TRUE(b.isInState(0, "Idle"));
    // Exactly where play put it: the remainder of the 0.45 s step is not spent on the new state.
    EXPECT_FLOAT_EQ(b.normalizedTime(0), 0.5f);
}

TEST_F(AnimLifecycle, StateSignalDestroyingItsObjectStopsDispatch) {
    Animator& a = spawn("enemy");
    logEvents(a, "a");
    a.stateEntered += [&](int, const std::string& s) {
        if (s == "Attack") world.destroy(a.sceneObject());
    };
    // Settles in Idle first, and clearing the log then removes its Tick, so whatever is logged
    // afterwards comes from the big step.
    tw.frame();
    log.clear();
    a.setTrigger("Attack");
    // One update both enters Attack and would advance it by 0.45 s. The signal is raised before
    // the events are dispatched, so destroying the object there prevents both hits.
    world.animators().update(0.45f, 0.45f);  // would cross both hits
    EXPECT_TRUE(log.empty()) << "no Hit after the object was destroyed";
    tw.frame();
    EXPECT_EQ(world.animators().count(), 0u);
}

TEST_F(AnimLifecycle, MissingParametersAreHarmlessAndWarnOnce) {
    Animator& a = spawn("enemy");
    LogCapture capture;
    // Repeats the same mistakes three times, so a warning given per call would push the count
    // below well past 4.
    for (int i = 0; i < 3; ++i) {
        a.setTrigger("Jump");
        a.setFloat("Jump", 2);
        a.setBool("Alert", 1);  // still valid
        a.setInt("Attack", 3);  // wrong type: ignored
        EXPECT_EQ(a.getInt("Nope"), 0);
        EXPECT_FALSE(a.getBool("Nope"));
    }
    a.play("Fly");
    tw.frames(3);
    EXPECT_FALSE(a.hasParameter("Jump"));
    EXPECT_EQ(a.parameterType("Jump"), std::nullopt);
    EXPECT_EQ(a.parameterType("Rage"), ParamType::Int);
    EXPECT_FALSE(a.getBool("Attack")) << "setInt did not touch the trigger";
    EXPECT_TRUE(a.isInState(0, "Idle"));
    // Warnings are per name, not per call or function: setTrigger and setFloat share the one for
    // Jump, and getInt and getBool share the one for Nope.
    EXPECT_EQ(capture.count(LogLevel::Warn), 4u);  // Jump, Attack, Nope, Fly
    EXPECT_TRUE(capture.contains(LogLevel::Warn, "\"Jump\""));
    EXPECT_TRUE(capture.contains(LogLevel::Warn, "is a trigger, not an int"));

    // An animator without a controller must accept the same calls and give neutral answers.
    Animator& bare = world.create("bare").addComponent<Animator>();
    bare.setTrigger("Attack");
    bare.play("Idle");
    bare.bindEvent("Hit", [](const AnimationEvent&) {});
    tw.frame();
    EXPECT_EQ(bare.currentState(0), "");
    // An empty name does not count as being in a state, even though currentState returns an empty
    // string here. The next check asks for a layer that does not exist and gets 0.
    EXPECT_FALSE(bare.isInState(0, ""));
    EXPECT_EQ(bare.normalizedTime(3), 0);
}

TEST_F(AnimLifecycle, BindingsSurviveControllerSwap) {
    Animator& a = world.create("late").addComponent<Animator>();
    int hits = 0;
    // Bindings are kept by function name, so they can be made before there is a controller to look
    // the name up in.
    a.bindEvent("Hit", [&](const AnimationEvent&) { ++hits; });  // bound before any controller
    a.setController(enemy);
    a.play("Attack");
    tw.frames(30);
    // 30 frames cover 0.5 s, enough to cross the hits at 0.1 and 0.3.
    EXPECT_EQ(hits, 2);
    a.setController(loadController(R"({"layers": [{"defaultState": "Slam", "states": [{"name": "Slam", "length": 0.2,
        "events": [{"time": 0.1, "function": "Hit"}]}]}]})"));
    tw.frames(30);
    // Slam does not loop and has no transitions, so it plays its single Hit at 0.1 s and then
    // holds its end. The old binding adds one call, for 3 in total.
    EXPECT_EQ(hits, 3);
}

TEST_F(AnimLifecycle, SteadyStateUpdateAllocatesNothing) {
    if (!testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    std::vector<Animator*> all;
    int hits = 0;
    for (int i = 0; i < 50; ++i) {
        Animator& a = spawn("enemy");
        a.bindEvent("Hit", [&hits](const AnimationEvent&) { ++hits; });
        a.stateEntered += [&hits](int, const std::string&) { ++hits; };
        // Filled before counting starts, since growing the vector allocates.
        all.push_back(&a);
    }
    // A few ordinary frames let first-use allocations happen outside the measured part.
    tw.frames(5);
    testing::AllocationScope scope;
    for (int frame = 0; frame < 240; ++frame) {
        // Triggers fall on frames 0, 40, 80, 120, 160 and 200. Attack lasts about 30 frames, so
        // the animators are back in Idle before the next one, and the last round finishes before
        // frame 240.
        if (frame % 40 == 0)
            for (Animator* a : all) a->setTrigger("Attack");
        // Drives the animator system directly, so allocations elsewhere in a world frame do not
        // enter the count.
        world.animators().update(1.0f / 60, 1.0f / 60);
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(hits, 50 * 6 * 4);  // six attacks each: two hits, entering Attack and Idle
}

}  // namespace
}  // namespace eng
