// The boss component on its own: the phase cycle, the health thresholds, the
// walk to the resting point, slow-downs and hits, death, and the
// animation-event dispatcher.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/float_variable.h"
#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/parents.h"

namespace rs {
namespace {

// A hero and bosses in a bare world with no wave director, so spawn fills in the hero, the resting
// point and the speed itself. A test can give the boss its phases as functions that take the
// seconds since the phase began and return true when it is over.
struct BossFixture : ::testing::Test {
    eng::testing::TestWorld tw;
    PlayerScript* hero = nullptr;

    BossFixture() {
        Parents::Create(tw.world());
        eng::SceneObject& h = tw.world().create("Hero");
        h.transform().setPosition({0, -4, 0});
        hero = &h.addComponent<PlayerScript>();
    }
    eng::World& world() { return tw.world(); }

    // A boss resting where it stands, its own speed off (no ground moves here).
    BossEnemyScript& spawn(eng::Vec3 at = {0, 3.5f, 0}) {
        eng::SceneObject& o = world().create("TestBoss");
        o.transform().setPosition(at);
        BossEnemyScript& b = o.addComponent<BossEnemyScript>();
        b.speed = 0;
        b.walkToPos = {at.x, at.y};
        b.plr = hero;
        return b;
    }
};

// ------------------------------------------------------------ the cycle

TEST_F(BossFixture, CyclesPhaseOnePhaseOnePhaseTwoFromTheEndOfEachPhase) {
    BossEnemyScript& b = spawn();
    std::vector<std::pair<int, float>> done;  // phase, time of the world
    float now = 0;
    // now is advanced after each frame, so a callback records the time at which its frame began.
    b.phase1 = [&](float t) {
        if (t < 1) return false;
        done.push_back({1, now});
        return true;
    };
    b.phase2 = [&](float t) {
        if (t < 2) return false;
        done.push_back({2, now});
        return true;
    };
    // One cycle takes 1 + 1 + 2 = 4 s; nine seconds hold two of them and leave room for the drift
    // allowed below.
    for (int i = 0; i < 60 * 9; ++i) {
        tw.frame();
        now += eng::testing::TestWorld::kFrame;
    }
    ASSERT_EQ(done.size(), 6u);
    const int phases[] = {1, 1, 2, 1, 1, 2};
    const float at[] = {1, 2, 4, 5, 6, 8};  // each phase times from the end of the one before
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].first, phases[i]) << i;
        // Never early; each phase may end up to one frame after its due time.
        EXPECT_GE(done[i].second, at[i] - 1e-3f) << i;
        // Lateness adds up, as each phase starts from the real end of the one before: the sixth,
        // due at 8 s, may be six frames or 0.1 s late.
        EXPECT_LE(done[i].second, at[i] + static_cast<float>(i + 1) * eng::testing::TestWorld::kFrame + 1e-3f) << i;
    }
    EXPECT_EQ(b.phasesDone, 6);
}

TEST_F(BossFixture, CycleHoldsWhileTheHeroIsDeadAndResumesWithItsTime) {
    BossEnemyScript& b = spawn();
    int finished = 0;
    // The count goes up only once t reaches 2, and the same expression then answers true. phase2
    // gets a copy that shares the counter by reference.
    b.phase1 = [&](float t) { return t >= 2 && ++finished > 0; };
    b.phase2 = b.phase1;
    tw.advance(1.5f);
    const float before = b.phaseTimer;
    EXPECT_NEAR(before, 1.5f, 0.05f);
    hero->isDead = true;
    tw.advance(5);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(b.phaseTimer, before);
    EXPECT_TRUE(b.CantShoot());
    hero->isDead = false;
    // 1.5 + 0.6 = 2.1 s, just past the end of the phase. A timer reset by the death would have
    // needed 2 s more, and one that ran on would have ended the phase already.
    tw.advance(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(b.currentPhaseIndex, 1);
}

TEST_F(BossFixture, APhaseThatNeverAnswersHoldsTheCycle) {
    BossEnemyScript& b = spawn();
    b.phase1 = [](float) { return false; };
    b.phase2 = [](float) { return true; };
    // There is no time limit on a phase: it ends by answering true or not at all.
    tw.advance(20);
    EXPECT_EQ(b.currentPhaseIndex, 0);
    EXPECT_EQ(b.CurrentPhase(), 1);
    EXPECT_NEAR(b.phaseTimer, 20, 0.1f);
}

// ------------------------------------------------------- the thresholds

struct ThresholdCase {
    // Shares of full life before and after the hit, and the events expected, in order.
    float before, after;
    std::vector<std::string> raised;
};

TEST_F(BossFixture, HealthThresholdsAreRaisedOnceWhenLifeFallsBelowThem) {
    // A line counts as crossed when the share was above it before the hit and is below it after;
    // equality on either side does not count.
    const ThresholdCase cases[] = {
        {1.0f, 0.9f, {}},
        {0.7f, 0.2f, {"two", "one"}},  // one heavy hit crosses both, two thirds first
        {0.66f, 0.5f, {}},             // exactly on the line is not above it
        {0.9f, 0.5f, {"two"}},
        {0.5f, 0.1f, {"one"}},
        {0.4f, 0.33f, {}},             // 0.33 is not below 0.33
        {0.2f, 0.1f, {}},
    };
    for (const ThresholdCase& c : cases) {
        BossEnemyScript& b = spawn();
        b.phase1 = b.phase2 = [](float) { return false; };
        FloatVariable life;
        b.bossHealth = &life;
        // The first frame sets full life and previousHealth, so the values for the case must be
        // written after it.
        tw.frame();
        std::vector<std::string> raised;
        b.TwoThirdHealthAction += [&] { raised.push_back("two"); };
        b.OneThirdHealthAction += [&] { raised.push_back("one"); };
        b.health = b.maxHealth * c.before;
        // The crossing test compares against previousHealth. Left at 1, the 0.5 to 0.1 case would
        // raise "two" as well.
        b.previousHealth = c.before;
        ASSERT_TRUE(b.TakeDamage(b.maxHealth * (c.before - c.after)));
        EXPECT_EQ(raised, c.raised) << c.before << " -> " << c.after;
        EXPECT_NEAR(life.Value, c.after, 1e-5f);
        EXPECT_NEAR(b.previousHealth, c.after, 1e-5f);
        // The same line is never crossed twice.
        raised.clear();
        b.TakeDamage(0);
        EXPECT_TRUE(raised.empty());
        world().destroy(b.sceneObject());
        tw.frame();
    }
}

TEST_F(BossFixture, StartsAtFullLifeAndWritesItForTheInterface) {
    BossEnemyScript& b = spawn();
    FloatVariable life;
    life.Value = 0.25f;
    b.bossHealth = &life;
    tw.frame();
    EXPECT_FLOAT_EQ(life.Value, 1);
    EXPECT_FLOAT_EQ(b.previousHealth, 1);
    EXPECT_GT(b.maxHealth, 0);
}

// ------------------------------------------------- movement and damage

TEST_F(BossFixture, IsHittableAboveTheViewAndNeitherSlowedNorPushedBack) {
    BossEnemyScript& b = spawn({0, 10, 0});
    b.phase1 = b.phase2 = [](float) { return false; };
    tw.frame();
    EXPECT_TRUE(b.canReceiveDamage);
    EXPECT_TRUE(b.TakeDamage(0.1f));
    b.TakeDamage(0.1f);
    EXPECT_FLOAT_EQ(b.speedMul, 1);
    // The direct call is refused too: no slow-down time is booked.
    b.SlowEnemy(2);
    EXPECT_FLOAT_EQ(b.slowdownTimeLeft, 0);
    EXPECT_FALSE(b.pushBackOnHit);
}

TEST_F(BossFixture, WalksToItsRestingPointAtMostOneAndAHalfUnitsASecondAndComesToRest) {
    // Resting points of every size: near 4 a frame's last steps fall below
    // float precision, and the boss must still arrive.
    for (float restY : {3.5f, 4.0f, 4.5f, 7.9f, -1.25f}) {
        BossEnemyScript& b = spawn({0, 10, 0});
        b.walkToPos = {0, restY};
        b.phase1 = b.phase2 = [](float) { return false; };
        tw.frame();
        tw.advance(1);
        // Never faster than the limit; at the limit while the point is far off.
        const float moved = 10 - b.transform().position().y;
        // The margin of 0.03 covers the one frame run before the full second, worth 1.5 / 60 =
        // 0.025 units.
        EXPECT_LE(moved, 1.5f + 0.03f) << restY;
        // 7.9 is only 2.1 units away, where the walk may already be easing off, so full speed is
        // not demanded there.
        if (10 - restY > 2.5f) {
            EXPECT_NEAR(moved, 1.5f, 0.03f) << restY;
        }
        EXPECT_TRUE(b.IsMoving()) << restY;
        // The longest walk, 11.25 units, takes 7.5 s at the limit; the rest is for the slower
        // approach, which must end on the point itself.
        tw.advance(30);
        EXPECT_FLOAT_EQ(b.transform().position().y, restY);
        EXPECT_FALSE(b.IsMoving()) << restY;
        world().destroy(b.sceneObject());
        tw.frame();
    }
}

TEST_F(BossFixture, DeathIsAnnouncedOnceStopsTheCycleAndTheCorpseGoesAfterFourSeconds) {
    BossEnemyScript& b = spawn();
    int phases = 0;
    b.phase1 = b.phase2 = [&](float) { return ++phases > 0; };
    tw.frame();
    const int before = phases;
    int deaths = 0;
    b.OnDeathAction += [&](EnemyScript&) { ++deaths; };
    // The Ref turns null when the corpse is destroyed; b must not be touched after that.
    eng::Ref<BossEnemyScript> ref(&b);
    // The first hit kills and is accepted, the second meets a dead boss and is refused, so only
    // one death is announced.
    EXPECT_TRUE(b.TakeDamage(b.maxHealth * 2));
    EXPECT_FALSE(b.TakeDamage(1));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(b.GetVelocity().y, 0);  // no ground here: the corpse lies still
    tw.advance(3.9f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(phases, before);
    tw.advance(0.2f);
    EXPECT_FALSE(ref);
}

// ------------------------------------------------------- the dispatcher

struct DispatcherFixture : BossFixture {
    // The base class is built first, so its world exists when this initialiser runs.
    AnimatorEventDispatcher& d = world().create("Dispatcher").addComponent<AnimatorEventDispatcher>();
    std::vector<int> calls;
    void bind(int i) {
        // i is captured by value, as the function outlives this call.
        d.Bind(i, [this, i] { calls.push_back(i); });
    }
};

TEST_F(DispatcherFixture, CyclicDispatchRunsTheBoundIndexesInTurnAndSkipsUnboundOnes) {
    bind(0);
    bind(1);
    bind(2);
    for (int i = 0; i < 4; ++i) d.EventDispatch();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 0}));
    d.Unbind(1);
    calls.clear();
    // The cycle stands at slot 1 after the four calls, so the first of these three lands on the
    // empty slot and does nothing; the next two run 2 and 0.
    for (int i = 0; i < 3; ++i) d.EventDispatch();
    EXPECT_EQ(calls, (std::vector<int>{2, 0}));  // index 1 still counts as a slot
    calls.clear();
    d.EventDispatchIndex(2);
    d.EventDispatchIndex(1);
    d.EventDispatchIndex(7);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    bind(1);  // rebinding replaces
    d.EventDispatchIndex(1);
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
}

TEST_F(DispatcherFixture, AnEventReachingADispatcherWithNothingBoundDoesNothing) {
    d.EventDispatch();
    d.EventDispatchIndex(0);
    EXPECT_EQ(d.eventIndex, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherFixture, AClipCallsTheIndexBoundAtTheMomentItNames) {
    const eng::Json clip = eng::Json::parse(R"({
      "parameters": [{"name": "attack", "type": "trigger"}],
      "layers": [{"defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": true},
                   {"name": "Attack", "length": 0.5, "events": [
                      {"time": 0.25, "function": "EventDispatchIndex", "int": 1},
                      {"time": 0.4, "function": "EventDispatch"}]}],
        "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
                        {"from": "Attack", "to": "Idle", "hasExitTime": true}]}]})");
    std::string error;
    auto controller = eng::AnimatorController::fromJson(clip, &error);
    ASSERT_TRUE(controller) << error;
    eng::SceneObject& o = world().create("Clip");
    eng::Animator& a = o.addComponent<eng::Animator>();
    a.setController(controller);
    // The clip's events reach the dispatcher on the animator's own object, so this test binds here
    // and not on the fixture's d.
    AnimatorEventDispatcher& own = o.addComponent<AnimatorEventDispatcher>();
    own.Bind(0, [this] { calls.push_back(0); });
    own.Bind(1, [this] { calls.push_back(1); });
    tw.frame();
    a.setTrigger("attack");
    // The events lie at 0.25 s and 0.4 s; the checks at about 0.2, 0.3 and 0.5 s fall before,
    // between and after them. Calling index 1 directly does not move the cycle, so the plain
    // dispatch still starts at 0.
    tw.advance(0.2f);
    EXPECT_TRUE(calls.empty());
    tw.advance(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    tw.advance(0.2f);
    EXPECT_EQ(calls, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace rs
