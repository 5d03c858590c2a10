// Timing of animator state machines: transitions, events, exit times, speeds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "tests/engine/anim_test_support.h"

namespace eng {
namespace {

using testing::loadController;

// Each test gets a new fixture from Google Test, so the world and the log start empty. Time is
// driven in one of two ways: tw.frame() and tw.frames() run whole frames, for expectations given
// as frame numbers, while start() followed by update(dt) steps just the animator system, for
// expectations in exact clip time.
class AnimPlayback : public ::testing::Test {
protected:
    testing::TestWorld tw;
    // Refers into tw, so tw has to stay declared above it.
    World& world = tw.world();
    std::vector<std::string> log;

    // Setting the controller does not advance anything yet: that takes a frame, or start() and
    // update(). Text that fails to parse has already failed the test inside loadController, and a
    // null controller is passed on here.
    Animator& spawn(const std::string& json, const std::string& name = "enemy") {
        Animator& a = world.create(name).addComponent<Animator>();
        a.setController(loadController(json));
        return a;
    }
    // Logs state changes as "-Idle" / "+Attack" and the named events by name.
    void record(Animator& a, std::initializer_list<const char*> events) {
        // The layer index is dropped, so changes in two layers look alike in the log.
        a.stateExited += [this](int, const std::string& s) { log.push_back("-" + s); };
        a.stateEntered += [this](int, const std::string& s) { log.push_back("+" + s); };
        // Events that are not listed leave no trace in the log.
        for (const char* e : events)
            a.bindEvent(e, [this](const AnimationEvent& ev) { log.emplace_back(ev.function); });
    }
    // Runs the pending onStart hooks, so the next system update advances the animator.
    void start() { world.flushStarts(); }
    // The same dt goes in for both arguments, and no frame is run, so a test may take a step of
    // 2.5 s or of 0.125 s as it needs.
    void update(float dt) { world.animators().update(dt, dt); }
};

// Idle leaves as soon as the trigger is set, since that transition has no exit time; Attack leaves
// only at its end, as exit time 1 means one full length, here 0.5 s. AnimSpeed searches this text
// for the exact spelling of Attack's length, so reformatting it breaks that test.
const char* kAttack = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}],
  "layers": [{"defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": true},
               {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "function": "Hit"}]}],
    "transitions": [
      {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

// Expected frames are counted from the first frame that sees the trigger. That frame already plays
// 1/60 s of Attack, so the clip has played 15/60 = 0.25 s at first + 14 and 30/60 = 0.5 s at first
// + 29.
TEST_F(AnimPlayback, AttackCycleAtSixtyHertz) {
    Animator& a = spawn(kAttack);
    std::vector<int64_t> hitFrames, idleFrames;
    a.bindEvent("Hit", [&](const AnimationEvent&) { hitFrames.push_back(world.time().frameCount); });
    a.stateEntered += [&](int, const std::string& s) {
        if (s == "Idle") idleFrames.push_back(world.time().frameCount);
    };
    tw.frames(10);
    EXPECT_TRUE(a.isInState(0, "Idle"));
    a.setTrigger("Attack");
    const int64_t first = world.time().frameCount + 1;  // the frame that sees the trigger

    tw.frame();
    EXPECT_TRUE(a.isInState(0, "Attack"));
    EXPECT_FALSE(a.getBool("Attack")) << "the transition consumes its trigger";
    // Pressed again mid-swing: the trigger waits in the parameter until Idle can use it.
    tw.frames(5);
    // Six frames into the swing, Attack's one way out is its exit time, which does not look at the
    // trigger, so nothing can consume it yet.
    a.setTrigger("Attack");
    tw.frames(60);

    // 0.25 s in is the 15th frame of the clip, its 0.5 s end the 30th. The second
    // swing starts in that same frame with the leftover time.
    EXPECT_EQ(hitFrames, (std::vector<int64_t>{first + 14, first + 29 + 15}));
    // Idle is entered at first + 29 and left again within that frame, because the waiting trigger
    // is set. Its next entry comes one whole swing of 30 frames later, and with no trigger left it
    // stays.
    EXPECT_EQ(idleFrames, (std::vector<int64_t>{first + 29, first + 59}));
    EXPECT_TRUE(a.isInState(0, "Idle"));
    EXPECT_FALSE(a.getBool("Attack"));
}

// One second covers four passes of a 0.25 s loop, and each pass owes both events. B is listed
// before A in the JSON, so the expected order comes from the event times and not from the file.
// The log also has no "+Spin": starting in the default state is not signalled as an entry.
TEST_F(AnimPlayback, LongUpdateFiresEveryPassInOrder) {
    Animator& a = spawn(R"({"layers": [{"defaultState": "Spin", "states": [{"name": "Spin", "length": 0.25,
        "loop": true, "events": [{"time": 0.125, "function": "B", "int": 7, "float": 0.5, "string": "mid"},
                                 {"time": 0, "function": "A"}]}]}]})");
    record(a, {"A", "B"});
    std::vector<std::string> args;
    // A second handler on B, next to the one from record(); both are expected to run.
    a.bindEvent("B", [&](const AnimationEvent& e) {
        args.push_back(std::to_string(e.intArg) + " " + std::to_string(e.floatArg) + " " + std::string(e.stringArg));
    });
    start();
    update(1.0f);  // longer than a frame may be: straight to the system
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B", "A", "B", "A", "B"}));
    EXPECT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "7 0.500000 mid");
    // The count of passes is kept in the value instead of wrapping to 0..1: 1.0 s / 0.25 s = 4.
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 4.0f);
    log.clear();
    // Covers 1.0 s to 1.125 s. A sits on the start and fires now, not in the previous update; B
    // sits exactly on the end and is not expected yet.
    update(0.125f);  // the fifth pass starts exactly where the last update ended
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

// Events on both edges of a clip that does not loop. Start at time 0 belongs to the first frame,
// and End at the full 0.5 s to frame 30. The remaining 60 of the 90 frames hold the last pose and
// must not fire End again.
TEST_F(AnimPlayback, OneShotFiresItsFirstAndLastFrameOnce) {
    Animator& a = spawn(R"({"layers": [{"defaultState": "Cast", "states": [{"name": "Cast", "length": 0.5,
        "events": [{"time": 0.5, "function": "End"}, {"time": 0, "function": "Start"}]}]}]})");
    std::vector<std::pair<std::string, int64_t>> fired;
    for (const char* name : {"Start", "End"})
        a.bindEvent(name, [&](const AnimationEvent& e) { fired.emplace_back(e.function, world.time().frameCount); });
    tw.frames(90);
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, int64_t>>{{"Start", 1}, {"End", 30}}));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 1.0f) << "held at its end";

    fired.clear();
    // Playing the state that is already current restarts it from 0, so both events are due again.
    // With 90 frames behind it, the expected frames are 1 and 30 shifted by 90.
    a.play("Cast");
    tw.frames(40);
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, int64_t>>{{"Start", 91}, {"End", 120}}));
}

// The transition gives no exitTime, and the expected result is an exit at the end of the clip. The
// second update reaches 0.6 s: Land fires at 0.5 s while Jump is still current, then the state
// changes, and the 0.1 s left over plays in Run, whose event at time 0 fires as well.
TEST_F(AnimPlayback, EndEventFiresBeforeTheExitAtTheEnd) {
    Animator& a = spawn(R"({"layers": [{"defaultState": "Jump", "states": [
        {"name": "Jump", "length": 0.5, "events": [{"time": 0.5, "function": "Land"}]},
        {"name": "Run", "length": 1, "loop": true, "events": [{"time": 0, "function": "Step"}]}],
      "transitions": [{"from": "Jump", "to": "Run", "hasExitTime": true}]}]})");
    record(a, {"Land", "Step"});
    start();
    update(0.3f);
    update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"Land", "-Jump", "+Run", "Step"}));
    EXPECT_NEAR(a.normalizedTime(0), 0.1, 1e-6);
}

// Exit times chain within one update, and the left-over time plays on in the next state.
struct LeftoverCase {
    float update;
    const char* state;
    // Position in the expected state, in lengths of that state rather than seconds.
    double normalized;
    std::vector<std::string> log;
    // Google Test prints the parameter of a failing case with this; without it the struct would
    // show up as raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const LeftoverCase& c) { return os << "update " << c.update; }
};

class AnimLeftover : public AnimPlayback, public ::testing::WithParamInterface<LeftoverCase> {};

// Windup uses up 0.2 s and Strike 0.05 s, so Recover begins at 0.25 s. An update of 0.225 s leaves
// 0.025 s for Strike, which is 0.05 s of clip at double speed, or half its 0.1 s length. An update
// of 0.3 s puts Recover at 0.05, short of R1 at 0.1, and one of 0.4 s puts it at 0.15, past R1.
TEST_P(AnimLeftover, ContinuesIntoTheNextState) {
    Animator& a = spawn(R"({"layers": [{"defaultState": "Windup", "states": [
        {"name": "Windup", "length": 0.2},
        {"name": "Strike", "length": 0.1, "speed": 2, "events": [{"time": 0, "function": "S0"}]},
        {"name": "Recover", "length": 1, "loop": true, "events": [{"time": 0.1, "function": "R1"}]}],
      "transitions": [{"from": "Windup", "to": "Strike", "hasExitTime": true, "exitTime": 1},
                      {"from": "Strike", "to": "Recover", "hasExitTime": true, "exitTime": 1}]}]})");
    record(a, {"S0", "R1"});
    start();
    update(GetParam().update);
    EXPECT_EQ(a.currentState(0), GetParam().state);
    EXPECT_NEAR(a.normalizedTime(0), GetParam().normalized, 1e-6);
    EXPECT_EQ(log, GetParam().log);
}

// Strike plays at double speed: its 0.1 s last 0.05 s of animator time.
INSTANTIATE_TEST_SUITE_P(Cases, AnimLeftover,
                         ::testing::Values(LeftoverCase{0.1f, "Windup", 0.5, {}},
                                           LeftoverCase{0.225f, "Strike", 0.5, {"-Windup", "+Strike", "S0"}},
                                           LeftoverCase{0.3f, "Recover", 0.05,
                                                        {"-Windup", "+Strike", "S0", "-Strike", "+Recover"}},
                                           LeftoverCase{0.4f, "Recover", 0.15,
                                                        {"-Windup", "+Strike", "S0", "-Strike", "+Recover", "R1"}}));

// With an exit time of 0.5 the loop offers a way out at 0.5, 1.5, 2.5 and so on. The condition
// counts only at the moment such a point is crossed.
TEST_F(AnimPlayback, LoopingExitTimeBelowOneRecursEveryPass) {
    Animator& a = spawn(R"({"parameters": [{"name": "Go", "type": "bool"}],
      "layers": [{"defaultState": "Loop", "states": [
        {"name": "Loop", "length": 1, "loop": true}, {"name": "Next", "length": 1, "loop": true}],
      "transitions": [{"from": "Loop", "to": "Next", "hasExitTime": true, "exitTime": 0.5,
                       "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})");
    start();
    update(0.75f);  // 0.5 passes with Go unset
    // Set at 0.75, after the point at 0.5 has gone by, so it must not cause a late exit.
    a.setBool("Go", true);
    update(0.625f);  // 1.375: the next chance is at 1.5
    EXPECT_TRUE(a.isInState(0, "Loop"));
    update(0.25f);  // crosses 1.5 with 0.125 to spare
    EXPECT_TRUE(a.isInState(0, "Next"));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 0.125f);
}

// An exit time of 2.5 lies in the third pass and does not repeat at 3.5 or 4.5. Once it has gone
// by with the condition unmet, the loop stays until the state is entered afresh.
TEST_F(AnimPlayback, LoopingExitTimeAboveOneIsASingleChance) {
    Animator& a = spawn(R"({"parameters": [{"name": "Go", "type": "bool"}],
      "layers": [{"defaultState": "Loop", "states": [
        {"name": "Loop", "length": 1, "loop": true}, {"name": "Next", "length": 1, "loop": true}],
      "transitions": [{"from": "Loop", "to": "Next", "hasExitTime": true, "exitTime": 2.5,
                       "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})");
    start();
    // Landing exactly on the exit time already spends the chance. Were it put off to the next
    // update, Go would be set by then and the state would leave.
    update(2.5f);  // reaches 2.5 exactly, Go unset
    a.setBool("Go", true);
    update(2.0f);
    update(2.0f);
    EXPECT_TRUE(a.isInState(0, "Loop"));

    // Restarting the state brings the chance back. Go is still set, so the exit happens at 2.5 and
    // 0.25 s is left for Next.
    a.play("Loop");
    update(2.75f);
    EXPECT_TRUE(a.isInState(0, "Next"));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 0.25f);
}

// A clip that does not loop stays at its end, so unlike a loop's exit point its exit time remains
// reached, and the condition is looked at again in later updates. Nothing is left over from the
// time spent waiting: Idle gets only the update in which it is entered.
TEST_F(AnimPlayback, HeldEndLeavesOnceConditionsHold) {
    Animator& a = spawn(R"({"parameters": [{"name": "Ready", "type": "bool"}],
      "layers": [{"defaultState": "Open", "states": [
        {"name": "Open", "length": 0.5, "events": [{"time": 0.5, "function": "Done"}]},
        {"name": "Idle", "length": 1}],
      "transitions": [{"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1,
                       "conditions": [{"parameter": "Ready", "mode": "if"}]}]}]})");
    record(a, {"Done"});
    start();
    update(1.0f);
    update(1.0f);
    EXPECT_TRUE(a.isInState(0, "Open"));
    a.setBool("Ready", true);
    update(0.125f);  // leaves at the start of the update, the whole of it plays in Idle
    EXPECT_TRUE(a.isInState(0, "Idle"));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"Done", "-Open", "+Idle"})) << "the end fires once while held";
}

// Animator speed and state speed both scale clip time: frames from the
// trigger until the 0.25 s hit at 60 Hz.
struct SpeedCase {
    float animatorSpeed;
    // Text, not a number, because it is pasted into the controller's JSON.
    const char* stateSpeed;
    int hitFrame;
    friend std::ostream& operator<<(std::ostream& os, const SpeedCase& c) {
        return os << "animator " << c.animatorSpeed << " state " << c.stateSpeed;
    }
};

class AnimSpeed : public AnimPlayback, public ::testing::WithParamInterface<SpeedCase> {};

// The trigger is set before the first frame, so Attack starts in frame 1 and the frame number of
// the hit is also the number of frames played.
TEST_P(AnimSpeed, ScalesTheClip) {
    std::string json = kAttack;
    // Idle's length is written 1.0, so the first match is Attack's. The 13 is the number of
    // characters in the text searched for and must change along with it.
    json.replace(json.find("\"length\": 0.5"), 13, std::string("\"length\": 0.5, \"speed\": ") + GetParam().stateSpeed);
    Animator& a = spawn(json);
    a.speed = GetParam().animatorSpeed;
    int hit = 0;
    a.bindEvent("Hit", [&](const AnimationEvent&) { hit = int(world.time().frameCount); });
    a.setTrigger("Attack");
    tw.frames(120);
    EXPECT_EQ(hit, GetParam().hitFrame);
}

// The hit comes after 0.25 s / (animator speed * state speed), at 60 frames a second: 15 frames at
// normal speed, 30 when either is halved, 60 when both are. Double speed needs 7.5 frames, so the
// hit shows in the 8th.
INSTANTIATE_TEST_SUITE_P(Cases, AnimSpeed,
                         ::testing::Values(SpeedCase{1, "1", 15}, SpeedCase{0.5f, "1", 30}, SpeedCase{1, "0.5", 30},
                                           SpeedCase{0.5f, "0.5", 60}, SpeedCase{2, "1", 8}));

// At speed 0 transitions are not taken either, so a trigger set meanwhile is kept and works in the
// first frame after the speed is restored.
TEST_F(AnimPlayback, StoppedAnimatorHoldsItsTriggers) {
    Animator& a = spawn(kAttack);
    a.speed = 0;
    a.setTrigger("Attack");
    tw.frames(10);
    EXPECT_TRUE(a.isInState(0, "Idle"));
    EXPECT_TRUE(a.getBool("Attack"));
    a.speed = 1;
    tw.frame();
    EXPECT_TRUE(a.isInState(0, "Attack"));
}

// Any-state transitions: with a trigger pressed while already hurt.
struct AnySelfCase {
    bool canTransitionToSelf;
    int hurtEntries;
    // Whether the second press is still set at the end, that is, no transition consumed it.
    bool triggerLeft;
    float hurtTime;  // normalised, after the second update
    friend std::ostream& operator<<(std::ostream& os, const AnySelfCase& c) {
        return os << "canTransitionToSelf " << c.canTransitionToSelf;
    }
};

class AnimAnySelf : public AnimPlayback, public ::testing::WithParamInterface<AnySelfCase> {};

// The first update enters Hurt and plays 0.5 s of it. In the second, a forbidden self transition
// leaves Hurt running to 0.75 with the trigger still set; an allowed one consumes the trigger,
// restarts Hurt at 0 and plays the update's 0.25 s.
TEST_P(AnimAnySelf, ReentersOnlyWhenAllowed) {
    std::string json = R"({"parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                                     {"name": "Hurt", "length": 1}],
      "transitions": [{"from": "Any", "to": "Hurt", "canTransitionToSelf": SELF,
                       "conditions": [{"parameter": "Hit", "mode": "if"}]}]}]})";
    // SELF stands unquoted in the text, so that the result is a JSON boolean.
    json.replace(json.find("SELF"), 4, GetParam().canTransitionToSelf ? "true" : "false");
    Animator& a = spawn(json);
    int entries = 0;
    a.stateEntered += [&](int, const std::string& s) { entries += s == "Hurt"; };
    start();
    a.setTrigger("Hit");
    update(0.5f);
    a.setTrigger("Hit");
    update(0.25f);
    EXPECT_TRUE(a.isInState(0, "Hurt"));
    EXPECT_EQ(entries, GetParam().hurtEntries);
    EXPECT_EQ(a.getBool("Hit"), GetParam().triggerLeft);
    EXPECT_FLOAT_EQ(a.normalizedTime(0), GetParam().hurtTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimAnySelf,
                         ::testing::Values(AnySelfCase{false, 1, true, 0.75f}, AnySelfCase{true, 2, false, 0.25f}));

// Go and Die are both set in Idle, and the transition from Any wins although it is written last.
// It consumes Die, so after play("Idle") only Go remains; Walk and Run then both qualify, and Walk
// is written first.
TEST_F(AnimPlayback, AnyTransitionsComeFirstThenFileOrder) {
    Animator& a = spawn(R"({"parameters": [{"name": "Go", "type": "bool"}, {"name": "Die", "type": "trigger"}],
      "layers": [{"defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 1, "loop": true},
        {"name": "Run", "length": 1, "loop": true}, {"name": "Dead", "length": 1}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go", "mode": "if"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": "if"}]},
        {"from": "Any", "to": "Dead", "conditions": [{"parameter": "Die", "mode": "if"}]}]}]})");
    record(a, {});
    start();
    a.setBool("Go", true);
    a.setTrigger("Die");
    update(0.1f);
    a.play("Idle");
    update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Dead", "-Dead", "+Idle", "-Idle", "+Walk"}));
}

// Stun is a bool, so unlike a trigger no transition clears it, and the condition holds again
// straight after each entry. Only the limit on state changes ends the update.
TEST_F(AnimPlayback, SelfReenteringLoopStopsAfterSixteenChanges) {
    Animator& a = spawn(R"({"parameters": [{"name": "Stun", "type": "bool", "default": true}],
      "layers": [{"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                                     {"name": "Stunned", "length": 1, "loop": true}],
      "transitions": [{"from": "Any", "to": "Stunned", "canTransitionToSelf": true,
                       "conditions": [{"parameter": "Stun", "mode": "if"}]}]}]})");
    int entries = 0;
    a.stateEntered += [&](int, const std::string&) { ++entries; };
    LogCapture capture;
    start();
    update(0.1f);
    update(0.1f);
    EXPECT_EQ(entries, 2 * Animator::kMaxStateChangesPerUpdate);
    // Both updates run into the limit, but the warning is expected just once.
    EXPECT_EQ(capture.count(LogLevel::Warn), 1u);
}

// One int parameter picks the screen layout, as the UI does with its level status.
struct StatusCase {
    int status;
    const char* state;
    friend std::ostream& operator<<(std::ostream& os, const StatusCase& c) { return os << "status " << c.status; }
};

class AnimLevelStatus : public AnimPlayback, public ::testing::WithParamInterface<StatusCase> {};

// The transitions leave from Any, so one int can switch between any two screens. The time scale is
// zero, so the animator has to run on unscaled time to get a step.
TEST_P(AnimLevelStatus, IntPicksTheState) {
    Animator& a = spawn(R"({"parameters": [{"name": "LevelStatus", "type": "int"}],
      "layers": [{"defaultState": "Playing", "states": [
        {"name": "Playing", "length": 1, "loop": true}, {"name": "Won", "length": 1, "loop": true},
        {"name": "Lost", "length": 1, "loop": true}, {"name": "Paused", "length": 1, "loop": true}],
      "transitions": [
        {"from": "Any", "to": "Playing", "conditions": [{"parameter": "LevelStatus", "mode": "equals", "threshold": 0}]},
        {"from": "Any", "to": "Won", "conditions": [{"parameter": "LevelStatus", "mode": "equals", "threshold": 1}]},
        {"from": "Any", "to": "Lost", "conditions": [{"parameter": "LevelStatus", "mode": "equals", "threshold": 2}]},
        {"from": "Any", "to": "Paused", "conditions": [{"parameter": "LevelStatus", "mode": "greater", "threshold": 2},
                                                      {"parameter": "LevelStatus", "mode": "notEqual", "threshold": 9}]}]}]})");
    a.updateMode = Animator::UpdateMode::Unscaled;
    world.setTimeScale(0);  // the game is stopped while these screens show
    tw.frame();
    // Going to Lost first means that case 0 has to make a real transition back to Playing instead
    // of passing because Playing is the default.
    a.setInt("LevelStatus", 2);  // from somewhere else first
    tw.frame();
    a.setInt("LevelStatus", GetParam().status);
    tw.frame();
    EXPECT_EQ(a.currentState(0), GetParam().state);
    EXPECT_EQ(a.getInt("LevelStatus"), GetParam().status);
}

// 3 is greater than 2 and not 9, so both of Paused's conditions hold. 9 fails the second and -1
// matches no transition, so these two stay in Lost, where the previous frame left them.
INSTANTIATE_TEST_SUITE_P(Cases, AnimLevelStatus,
                         ::testing::Values(StatusCase{0, "Playing"}, StatusCase{1, "Won"}, StatusCase{2, "Lost"},
                                           StatusCase{3, "Paused"}, StatusCase{9, "Lost"}, StatusCase{-1, "Lost"}));

// Each condition mode against a parameter value: does A go to B?
struct ModeCase {
    const char* type;
    const char* mode;
    double threshold;
    // Converted to the parameter's type in the test; for bool and trigger anything but 0 means
    // set.
    double value;
    bool fires;
    friend std::ostream& operator<<(std::ostream& os, const ModeCase& c) {
        return os << c.type << " " << c.mode << " " << c.threshold << " with " << c.value;
    }
};

class AnimConditionMode : public AnimPlayback, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AnimConditionMode, Decides) {
    const ModeCase& c = GetParam();
    // Splices type, mode and threshold into the JSON text. std::to_string writes six decimals, so
    // a threshold of 4 arrives as 4.000000, even for an int parameter.
    Animator& a = spawn(std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type +
                        R"("}], "layers": [{"defaultState": "A", "states": [{"name": "A", "length": 1, "loop": true},
        {"name": "B", "length": 1, "loop": true}], "transitions": [{"from": "A", "to": "B", "conditions":
        [{"parameter": "P", "mode": ")" + c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}]}");
    std::string type = c.type;
    if (type == "int") a.setInt("P", int(c.value));
    else if (type == "float") a.setFloat("P", float(c.value));
    else if (type == "bool") a.setBool("P", c.value != 0);
    else if (c.value != 0) a.setTrigger("P");
    tw.frame();
    EXPECT_EQ(a.isInState(0, "B"), c.fires);
}

// Equal values fire neither greater nor less. The pair 0.1 and 0.1 also guards precision: as a
// float 0.1 is slightly larger than the double 0.1, so comparing against a double threshold would
// wrongly fire.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimConditionMode,
    ::testing::Values(ModeCase{"trigger", "if", 0, 1, true}, ModeCase{"trigger", "if", 0, 0, false},
                      ModeCase{"bool", "if", 0, 1, true}, ModeCase{"bool", "ifNot", 0, 1, false},
                      ModeCase{"bool", "ifNot", 0, 0, true}, ModeCase{"int", "greater", 2, 3, true},
                      ModeCase{"int", "greater", 2, 2, false}, ModeCase{"int", "less", 2, 1, true},
                      ModeCase{"int", "less", 2, 2, false}, ModeCase{"int", "equals", 4, 4, true},
                      ModeCase{"int", "notEqual", 4, 4, false}, ModeCase{"float", "greater", 0.5, 0.75, true},
                      ModeCase{"float", "greater", 0.1, 0.1, false}, ModeCase{"float", "less", 0.5, 0.5, false},
                      ModeCase{"float", "less", 0.5, -2, true}));

TEST_F(AnimPlayback, LayersRunInOrderAndShareParameters) {
    Animator& a = spawn(R"({"parameters": [{"name": "Fire", "type": "trigger"}],
      "layers": [
        {"name": "Body", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                                            {"name": "Shoot", "length": 1, "events": [{"time": 0, "function": "Body"}]}],
         "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
        {"name": "Arms", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                                            {"name": "Shoot", "length": 1, "events": [{"time": 0, "function": "Arms"}]}],
         "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Fire", "mode": "if"}]}]}]})");
    // Both layers log the same "+Shoot", so the event names show which of them moved.
    record(a, {"Body", "Arms"});
    start();
    a.setTrigger("Fire");
    update(0.1f);
    // Layer 0 consumes the trigger before layer 1 looks at it.
    EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Shoot", "Body"}));
    EXPECT_TRUE(a.isInState(1, "Idle"));
}

// The start position is normalised: 0.6 of Attack's 0.5 s is 0.3 s, beyond the hit at 0.25 s.
TEST_F(AnimPlayback, PlayJumpsAndSignals) {
    Animator& a = spawn(kAttack);
    record(a, {"Hit"});
    start();
    a.play("Attack", 0, 0.6f);
    EXPECT_TRUE(a.isInState(0, "Attack"));
    EXPECT_FLOAT_EQ(a.normalizedTime(0), 0.6f);
    update(0.1f);  // 0.3 -> 0.4 s: the hit at 0.25 was skipped over by the jump
    EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Attack"}));
    // 0.4 s + 0.15 s = 0.55 s, so 0.05 s goes to Idle, whose length is 1.
    update(0.15f);  // exits at 0.5 and Idle plays the rest
    EXPECT_EQ(log, (std::vector<std::string>{"-Idle", "+Attack", "-Attack", "+Idle"}));
    EXPECT_NEAR(a.normalizedTime(0), 0.05, 1e-6);
}

}  // namespace
}  // namespace eng
