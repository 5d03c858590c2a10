// The giant's grip: the hero's steering is slowed on entry and on every
// physics step of contact, and no more once it has left; the tongue stretches
// to the hero and turns with it, shows for a tenth of a second after the hero
// leaves, and the giant's animator shows the side it grabs towards.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/hazards/jotunn_slowdown_script.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

// Puts a giant with an attached grip above a movable hero and checks what contact does to the
// hero's steering, the tongue's sprite and the giant's animator. Each test calls build() first,
// then moves the hero and runs frames so that physics steps can report the contact. The isDead
// flags of the giant and the hero are set by hand to block the grip. This controller has a single
// looping state, because the tests read its two bools and no animation.
const char* kGiantAnimator = R"({
  "parameters": [{"name": "AttackLeft", "type": "bool"}, {"name": "AttackRight", "type": "bool"}],
  "layers": [{"defaultState": "Walk", "states": [{"name": "Walk", "length": 1, "loop": true}]}]
})";

// The pointers stay null until build() has run; the objects behind them live in the test world.
struct GripFixture : HazardFixture {
    eng::SceneObject* giant = nullptr;
    EnemyScript* enemy = nullptr;
    eng::Animator* animator = nullptr;
    JotunnSlowdownScript* grip = nullptr;
    Hero h;

    // The grip sits 1.5 below the giant; the hero starts out of reach.
    void build(float giantScale = 1) {
        // The hero is made first so that it exists when the grip looks for it.
        h = hero({3, 0});
        giant = &w.create("Giant");
        giant->transform().setPosition({0, 3, 0});
        giant->transform().setLocalScale({giantScale, giantScale, 1});
        animator = &giant->addComponent<eng::Animator>();
        animator->setController(eng::AnimatorController::fromJson(eng::Json::parse(kGiantAnimator)));
        enemy = &giant->addComponent<EnemyScript>();
        enemy->setEnabled(false);  // stands still
        eng::SceneObject* g = attachHazard(*giant, "JotunnGrip");
        ASSERT_NE(g, nullptr);
        // A world position, so the grip sits at y = 1.5 whatever the giant's scale. As a local
        // offset, 1.5 below would become 2.25 at scale 1.5.
        g->transform().setPosition({0, 1.5f, 0});
        grip = g->getComponent<JotunnSlowdownScript>();
        ASSERT_NE(grip, nullptr);
        tw.frame();
    }
    bool tongueShown() const { return grip->tongue->activeSelf(); }
};

TEST_F(GripFixture, FindsItsGiantTheHeroAndItsSteering) {
    build();
    EXPECT_EQ(grip->enemyScript.get(), enemy);
    EXPECT_EQ(grip->player.get(), h.player);
    EXPECT_EQ(grip->playerInput.get(), h.steering);
    EXPECT_EQ(grip->animator.get(), animator);
    // Nothing has stretched the tongue yet, so the sprite still has the height the grip noted.
    EXPECT_FLOAT_EQ(grip->originalHeight, grip->sr->size().y);
}

TEST_F(GripFixture, SlowsOnEntryAndEveryStepOfContactAndNoMoreOnceOut) {
    build();
    tw.frames(10);
    EXPECT_TRUE(h.steering->calls.empty()) << "out of reach";
    EXPECT_FALSE(tongueShown());

    h.moveTo({0.5f, 0.3f});
    // Contact is counted in physics steps, not frames, because some frames run no step.
    const int before = steps->steps;
    tw.frames(30);
    const int during = steps->steps - before;
    // Fatal, because the loop below indexes the calls up to this count.
    ASSERT_EQ(int(h.steering->calls.size()), during) << "one slow-down per physics step of contact";
    // Each call holds the number of its step, so this finds gaps and doubles that an equal total
    // could hide: with 8 steps before, the calls must be 9, 10, 11 and so on.
    for (int i = 0; i < during; ++i) EXPECT_EQ(h.steering->calls[size_t(i)], before + 1 + i);
    EXPECT_TRUE(tongueShown());
    EXPECT_GT(h.steering->slowdownTimeLeft, 0);

    h.moveTo({3, 0});
    // One frame may pass without a physics step; two give the exit time to be noticed before the
    // calls are counted.
    tw.frame();
    tw.frame();
    const size_t calls = h.steering->calls.size();
    // The 2 adds back the frames already run since the hero left.
    int hiddenAfter = framesUntil([&] { return !tongueShown(); }, 30) + 2;
    EXPECT_NEAR(float(hiddenAfter) * kFrame, JotunnSlowdownScript::kHoldSeconds, 2 * kFrame + 1e-4f);
    tw.frames(10);
    EXPECT_EQ(h.steering->calls.size(), calls) << "released on exit";
    EXPECT_LE(h.steering->slowdownTimeLeft, 0);
}

TEST_F(GripFixture, TheTongueStretchesToTheHeroAndTurnsWithIt) {
    build(1.5f);
    struct Spot {
        float x, y;
    };
    for (Spot s : {Spot{0, 0.4f}, Spot{-1.2f, 1.0f}, Spot{1.3f, 0.8f}, Spot{0.2f, 2.6f}}) {
        SCOPED_TRACE(::testing::Message() << s.x << ", " << s.y);
        h.moveTo({s.x, s.y});
        tw.frames(3);
        ASSERT_TRUE(tongueShown());
        const eng::Vec2 from = grip->tongue->transform().position().xy();
        const eng::Vec2 away = from - eng::Vec2{s.x, s.y};
        // The sprite's size is in local units and the giant's scale multiplies it: to cover 1.2
        // units at scale 1.5 the size must be 0.8.
        EXPECT_NEAR(grip->sr->size().y * 1.5f, away.magnitude(), 1e-4f) << "reaches the hero at any scale";
        // The sprite runs along the tongue's local -y, so -y points at the hero.
        const eng::Vec3 down = grip->tongue->transform().rotation() * eng::Vec3{0, -1, 0};
        const eng::Vec2 toHero = (eng::Vec2{s.x, s.y} - from).normalized();
        EXPECT_NEAR(down.x, toHero.x, 1e-4f);
        EXPECT_NEAR(down.y, toHero.y, 1e-4f);
    }
}

TEST_F(GripFixture, TheGiantFacesTheSideOfTheHeroAndEveryTurnBack) {
    build();
    struct Step {
        float x;
        bool left;
    };
    // Right, left, and right again: each turn sets the bools again.
    for (Step s : {Step{0.6f, false}, Step{-0.6f, true}, Step{0.6f, false}, Step{0, true}}) {
        // Exactly one side is on during contact, and a hero straight below, at x = 0, counts as
        // left.
        SCOPED_TRACE(s.x);
        h.moveTo({s.x, 0.5f});
        tw.frames(3);
        EXPECT_EQ(animator->getBool("AttackLeft"), s.left);
        EXPECT_EQ(animator->getBool("AttackRight"), !s.left);
        EXPECT_EQ(grip->isLeft, s.left);
        EXPECT_EQ(grip->isRight, !s.left);
    }
    h.moveTo({3, 0});
    // Longer than the tenth of a second for which the grip holds on, so both sides must be off by
    // now.
    tw.advance(0.2f);
    EXPECT_FALSE(animator->getBool("AttackLeft"));
    EXPECT_FALSE(animator->getBool("AttackRight"));
    EXPECT_FALSE(grip->isLeft || grip->isRight);
}

TEST_F(GripFixture, NoGripWhileTheGiantOrTheHeroIsDead) {
    build();
    enemy->isDead = true;
    h.moveTo({0, 0.5f});
    tw.frames(10);
    EXPECT_TRUE(h.steering->calls.empty());
    EXPECT_FALSE(tongueShown());
    enemy->isDead = false;
    h.player->isDead = true;
    tw.frames(10);
    EXPECT_TRUE(h.steering->calls.empty());
    h.player->isDead = false;
    // The hero has not moved since the giant was dead, so the grip must resume from continued
    // contact, without a new entry.
    tw.frames(3);
    EXPECT_FALSE(h.steering->calls.empty());
}

TEST_F(GripFixture, TheTongueGoesAtOnceWhenTheGiantReachesTheEnd) {
    build();
    h.moveTo({0, 0.5f});
    tw.frames(5);
    ASSERT_TRUE(tongueShown());
    // The notice is called directly and no frame follows, so the tongue must be hidden inside the
    // call itself.
    enemy->OnReachedEndAction(*enemy);
    EXPECT_FALSE(tongueShown());
    EXPECT_LE(grip->tongueTime, 0);
}

}  // namespace
}  // namespace rs::testing
