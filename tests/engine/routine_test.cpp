// Routines: waits, quantisation to frames, nesting, stop rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Starts coroutines on components, advances the world frame by frame and checks when and in what
// order they resume. startRoutine runs a body at once up to its first unmet wait; after that only
// the world's frames move it on. The routines here report through the component's log and
// resumedFrame, and one waits on its flag. Stopping a handle ends one routine, while deactivating
// the object ends those it runs.
struct Runner : eng::ComponentT<Runner> {
    std::vector<std::string> log;
    // Frame counts are not negative, so -1 means the wait has not finished.
    int64_t resumedFrame = -1;
    bool flag = false;

    eng::Task waitScaled(float s) {
        co_await eng::seconds(s);
        resumedFrame = world().time().frameCount;
    }
    eng::Task waitReal(float s) {
        co_await eng::realSeconds(s);
        resumedFrame = world().time().frameCount;
    }
    // The name is taken by value because the coroutine needs it after suspending; a reference to
    // the caller's temporary could dangle by then.
    eng::Task child(std::string name) {
        log.push_back(name + ".begin");
        co_await eng::nextFrame();
        log.push_back(name + ".end");
    }
    eng::Task parent() {
        log.push_back("parent.begin");
        co_await child("a");
        co_await child("b");
        log.push_back("parent.end");
    }
    eng::Task waitFlag() {
        // The condition reads the member through this on each check, so the component must outlive
        // the wait.
        co_await eng::until([this] { return flag; });
        log.push_back("flag");
    }
    eng::Task endOfFrame() {
        // The qualifier matters: a plain endOfFrame() here would find this member function and
        // await itself.
        co_await eng::endOfFrame();
        log.push_back("eof");
    }
    eng::Task forever(std::string name) {
        for (;;) {
            // Logging comes before the wait, so starting the routine already adds one entry. Tests
            // that count per frame clear the log first.
            log.push_back(name);
            co_await eng::nextFrame();
        }
    }
};

Runner& makeRunner(TestWorld& tw) { return tw.world().create("r").addComponent<Runner>(); }

struct WaitCase {
    float seconds;
    int64_t expectedFrame;  // frame count at resume, started on frame 0 (before any frame)
};

class ScaledWait : public ::testing::TestWithParam<WaitCase> {};

// The wait ends on the first frame whose elapsed time reaches it: 0.02 s is 1.2 frames, so it
// resumes on frame 2. A wait of zero still costs one frame.
TEST_P(ScaledWait, ResumesOnFirstFrameReachingTheWait) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    r.startRoutine(r.waitScaled(GetParam().seconds));
    tw.frames(200);
    EXPECT_EQ(r.resumedFrame, GetParam().expectedFrame);
}

// 1/60 s frames: 1.5 s is exactly 90 frames despite float deltas; 0.02 needs 2 frames.
INSTANTIATE_TEST_SUITE_P(Quantisation, ScaledWait,
                         ::testing::Values(WaitCase{1.5f, 90}, WaitCase{0.02f, 2}, WaitCase{1.0f / 60.0f, 1},
                                           WaitCase{0.0f, 1}, WaitCase{1.0f, 60}));

TEST(Routine, ScaledWaitFreezesAtTimeScaleZeroRealWaitDoesNot) {
    TestWorld tw;
    Runner& scaled = makeRunner(tw);
    Runner& real = makeRunner(tw);
    tw.world().setTimeScale(0);
    scaled.startRoutine(scaled.waitScaled(0.5f));
    real.startRoutine(real.waitReal(0.5f));
    // Twice the 30 frames the real-time wait needs, so the scaled one has ample chance to resume
    // wrongly.
    tw.frames(60);
    EXPECT_EQ(scaled.resumedFrame, -1);
    EXPECT_EQ(real.resumedFrame, 30);
}

TEST(Routine, NestedRoutinesRunInsideTheCaller) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    r.startRoutine(r.parent());
    EXPECT_EQ(r.log, (std::vector<std::string>{"parent.begin", "a.begin"})) << "runs at once up to the first wait";
    // The first frame finishes a and begins b without a gap; the second finishes b and the parent.
    // Returning from a child costs no extra frame.
    tw.frame();
    tw.frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"parent.begin", "a.begin", "a.end", "b.begin", "b.end", "parent.end"}));
    EXPECT_EQ(tw.world().routines().activeCount(), 0u);
}

TEST(Routine, UntilChecksAtOnceThenEachFrame) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    r.flag = true;
    r.startRoutine(r.waitFlag());
    EXPECT_EQ(r.log, std::vector<std::string>{"flag"}) << "a condition that holds costs no frame";
    // The first routine has already finished, so the log is reset and a second one starts with the
    // condition false.
    r.log.clear();
    r.flag = false;
    r.startRoutine(r.waitFlag());
    tw.frames(3);
    EXPECT_TRUE(r.log.empty());
    r.flag = true;
    tw.frame();
    EXPECT_EQ(r.log, std::vector<std::string>{"flag"});
}

TEST(Routine, StopByHandleAndOnDeactivationResumeOrderIsStartOrder) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    eng::RoutineHandle a = r.startRoutine(r.forever("a"));
    r.startRoutine(r.forever("b"));
    r.log.clear();
    tw.frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a", "b"}));
    r.stopRoutine(a);
    r.log.clear();
    tw.frame();
    EXPECT_EQ(r.log, std::vector<std::string>{"b"});
    // Only b is still running here, and deactivation must remove it from the scheduler, not just
    // pause it.
    r.sceneObject().setActive(false);
    r.log.clear();
    tw.frames(2);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(tw.world().routines().activeCount(), 0u);
    r.sceneObject().setActive(true);
    tw.frames(2);
    EXPECT_TRUE(r.log.empty()) << "deactivation stops routines for good";
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateSameFrame) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    r.startRoutine(r.endOfFrame());
    EXPECT_TRUE(r.log.empty());
    tw.frame();
    EXPECT_EQ(r.log, std::vector<std::string>{"eof"});
}

struct SelfStopper : eng::ComponentT<SelfStopper> {
    int after = 0;
    eng::Task run() {
        co_await eng::nextFrame();
        sceneObject().setActive(false);  // stops this very routine
        ++after;                         // the current step still finishes
        co_await eng::nextFrame();
        ++after;
    }
};

TEST(Routine, RoutineDeactivatingItsOwnObjectFinishesItsStepThenStops) {
    TestWorld tw;
    auto& s = tw.world().create("s").addComponent<SelfStopper>();
    s.startRoutine(s.run());
    // Three frames would be enough to pass the second wait if the routine were still alive, so a
    // count of 1 shows it was dropped there.
    tw.frames(3);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(tw.world().routines().activeCount(), 0u);
}

TEST(Routine, InactiveObjectCannotStartRoutines) {
    TestWorld tw;
    Runner& r = makeRunner(tw);
    r.sceneObject().setActive(false);
    eng::RoutineHandle h = r.startRoutine(r.forever("x"));
    EXPECT_FALSE(h.valid());
    // The body would log before its first wait, so an empty log shows that none of it ran.
    EXPECT_TRUE(r.log.empty());
}

}  // namespace
