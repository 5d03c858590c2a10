// The common enemy: the entry gate, damage and its refusals, knock-back,
// slow-down, tints, the squash, heals and death with its delayed removal.
#include <vector>

#include <gtest/gtest.h>

#include "enemies/enemy_script.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace rs::testing {
namespace {

// Drives single enemies through hits, slow-downs, heals, contact and death in a world without a
// run, where the health starts at 2. make() builds an enemy with one tinted sprite and lets a
// frame pass, which runs its start and opens the entry gate if it stands inside the view. Cases
// then call the enemy directly and step frames, since speed, tints and removal change over time
// while health and events change within the call.
struct Enemy : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& world = tw.world();

    // An enemy standing still inside the view (entered) unless told otherwise.
    EnemyScript& make(eng::Vec3 at = {0, 0, 0}, float speed = 0) {
        eng::SceneObject& o = world.create("Enemy");
        o.setActive(false);
        o.setTag("Enemy");
        o.transform().setPosition(at);
        EnemyScript& e = o.addComponent<EnemyScript>();
        e.speed = speed;
        o.addComponent<eng::CircleCollider2D>().radius = 0.3f;
        eng::SceneObject& body = world.create("Body", &o.transform());
        e.body = &body;
        e.tintedSpriteRenderers.push_back(&body.addComponent<eng::SpriteRenderer>());
        o.setActive(true);
        tw.frame();
        return e;
    }
    // Relies on make() having registered exactly this one renderer.
    eng::SpriteRenderer& sprite(EnemyScript& e) { return *e.tintedSpriteRenderers[0].get(); }
};

TEST_F(Enemy, HealthIsTheLevelsBaseHealthTimesItsRatio) {
    for (float ratio : {1.0f, 0.5f, 2.5f}) {
        eng::SceneObject& o = world.create("Enemy");
        o.setActive(false);
        EnemyScript& e = o.addComponent<EnemyScript>();
        e.baseHealthRatio = ratio;
        o.setActive(true);
        tw.frame();
        // No run around it: the definitions' default base health, neutral tuning.
        EXPECT_FLOAT_EQ(e.maxHealth, ratio * 2);
        EXPECT_FLOAT_EQ(e.health, e.maxHealth) << "full when first activated";
        EXPECT_FALSE(e.isDead);
    }
}

TEST_F(Enemy, OrdinaryDamageWaitsUntilTheEnemyIsInsideTheViewAndNotShielded) {
    struct Case {
        const char* what;
        bool entered, damageable, force;
        bool applied;
        int denied;
    };
    // The gate is looked at before the shield: a refusal is announced only for an enemy that has
    // entered, which is why the last row counts 0. Force passes both.
    const Case cases[] = {
        {"entered", true, true, false, true, 0},
        {"above the view", false, true, false, false, 0},
        {"above the view, forced", false, true, true, true, 0},
        {"not damageable", true, false, false, false, 1},
        {"not damageable, forced", true, false, true, true, 0},
        {"above the view and not damageable", false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        EnemyScript& e = make({0, c.entered ? 0.0f : 9.0f, 0});
        e.damageable = c.damageable;
        int denied = 0, taken = 0;
        e.OnDamageDeniedAction += [&](EnemyScript&) { ++denied; };
        e.OnTakeDamageAction += [&](EnemyScript&) { ++taken; };
        EXPECT_EQ(e.TakeDamage(1.5f, c.force), c.applied) << c.what;
        // 2 - 1.5 leaves 0.5, so the applied hits wound without killing.
        EXPECT_FLOAT_EQ(e.health, c.applied ? 0.5f : 2.0f) << c.what;
        EXPECT_EQ(taken, c.applied ? 1 : 0) << c.what;
        EXPECT_EQ(denied, c.denied) << c.what;
        EXPECT_FLOAT_EQ(e.currentHitColor.a, 0) << "no flash before the next tween update: " << c.what;
    }
}

TEST_F(Enemy, TheEntryGateOpensOnceTheEnemyIsFarEnoughInsideTheTopOfTheView) {
    EnemyScript& e = make({0, 10, 0}, 1);  // walks down at 1 unit per second
    EXPECT_FALSE(e.canReceiveDamage);
    const float gate = EnemyScript::kFallbackViewTop - EnemyScript::kEntryMargin;
    // The damage is tried before each frame, so every position down to the gate is seen to refuse
    // it.
    while (e.transform().position().y >= gate) {
        EXPECT_FALSE(e.TakeDamage(1));
        tw.frame();
    }
    tw.frame();  // the gate is looked at before the enemy moves
    EXPECT_TRUE(e.canReceiveDamage);
    EXPECT_TRUE(e.TakeDamage(1));
}

TEST_F(Enemy, HitsSlowItDownByAThirdEachAndItRecoversBetweenThem) {
    EnemyScript& e = make({0, 0, 0}, 2);
    // Plenty of health, so that the repeated hits do not kill.
    e.maxHealth = e.health = 100;
    // Each hit takes 0.3 off the multiplier: 1 becomes 0.7, 0.4, 0.1, and the fourth stops at 0
    // instead of going to -0.2.
    for (float expected : {0.7f, 0.4f, 0.1f, 0.0f}) {
        e.TakeDamage(1);
        EXPECT_NEAR(e.speedMul, expected, 1e-6f);
    }
    tw.frame();
    EXPECT_NEAR(e.speedMul, 0.3f, 1e-5f) << "30 % of the gap back per 1/60 s";
    tw.frame();
    // 0.3 + 0.3 * (1 - 0.3) = 0.51: the step shrinks as the gap does, so the speed nears 1 without
    // overshooting.
    EXPECT_NEAR(e.speedMul, 0.51f, 1e-5f);
    tw.frames(60);
    EXPECT_NEAR(e.speedMul, 1, 1e-5f);
    // The flag covers the slowing too, so the hit still counts but the speed stays full.
    e.pushBackOnHit = false;
    e.TakeDamage(1);
    EXPECT_FLOAT_EQ(e.speedMul, 1);
}

TEST_F(Enemy, ASlowDownHoldsTheLongerTimeTintsAndThenRecovers) {
    EnemyScript& e = make({0, 0, 0}, 3);
    e.SlowEnemy(2);
    tw.advance(0.5f);
    e.SlowEnemy(1);  // shorter than what is left: the longer wins
    // 2 - 0.5 = 1.5 is left. Replacing it would give 1 and adding would give 2.5.
    EXPECT_NEAR(e.slowdownTimeLeft, 1.5f, 0.02f);
    tw.advance(0.3f);
    EXPECT_EQ(e.currentFreezeColor, e.freezeColor) << "tinted within 0.2 s";
    EXPECT_EQ(sprite(e).color(), e.freezeColor.withAlpha(1));
    EXPECT_LT(e.speedMul, 0.31f) << "zeroed every frame, then one recovery step";
    const float y = e.transform().position().y;
    tw.frame();
    EXPECT_NEAR(y - e.transform().position().y, 3 * 0.3f / 60, 1e-4f) << "0.3 of its speed while slowed";
    // About 2.1 s since the first call, just past its 2 s; the next 0.3 s let the tint fade and
    // the speed recover.
    tw.advance(1.3f);
    EXPECT_LE(e.slowdownTimeLeft, 0);
    tw.advance(0.3f);
    EXPECT_EQ(e.currentFreezeColor, eng::Color::white());
    EXPECT_NEAR(e.speedMul, 1, 1e-3f);
    e.canFreeze = false;
    e.SlowEnemy(5);
    EXPECT_LE(e.slowdownTimeLeft, 0);
}

TEST_F(Enemy, AHitFlashesRedAndFadesWhileASquashPlaysAtMostEveryFifteenHundredths) {
    EnemyScript& e = make();
    e.maxHealth = e.health = 1000;
    std::vector<int> squashFrames;
    // Begins as an empty handle. A new squash puts another sequence into the enemy, so a
    // difference from the last one marks a start.
    eng::Sequence last;
    for (int frame = 0; frame < 40; ++frame) {  // a hit every frame
        e.TakeDamage(1);
        if (!(e.squeezeX == last)) {
            squashFrames.push_back(frame);
            last = e.squeezeX;
        }
        tw.frame();
    }
    // With gaps of at most 10 frames, 40 frames hold starts no later than 0, 10, 20 and 30, hence
    // four.
    ASSERT_GE(squashFrames.size(), 4u);
    for (size_t i = 1; i < squashFrames.size(); ++i) {
        const int gap = squashFrames[i] - squashFrames[i - 1];
        EXPECT_GT(gap * tw.kFrame, EnemyScript::kSquashInterval - 1e-4f) << "never sooner";
        // 0.15 s is 9 frames; the tenth allows for rounding in the summed frame times.
        EXPECT_LE(gap, 10) << "and again as soon as it may";
    }
    tw.frame();
    const eng::Color hit = sprite(e).color();
    EXPECT_EQ(hit.r, 1);
    EXPECT_LT(hit.g, 1) << "red tint";
    tw.advance(0.3f);
    EXPECT_EQ(sprite(e).color(), eng::Color::white()) << "faded";
}

TEST_F(Enemy, DeathNotifiesOnceAndTheBodyGoesFourSecondsLaterStillMoving) {
    EnemyScript& e = make({0, 2, 0}, 1);
    int deaths = 0;
    e.OnDeathAction += [&](EnemyScript&) { ++deaths; };
    eng::Ref<eng::SceneObject> obj(&e.sceneObject());
    EXPECT_TRUE(e.TakeDamage(5));
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(e.TakeDamage(5)) << "a dead enemy takes nothing, so a shot is not spent twice";
    EXPECT_FALSE(e.TakeDamage(5, true));
    e.Die();
    EXPECT_EQ(deaths, 1);
    const float y = e.transform().position().y;
    // 239 frames are 3.98 s and the two after them make 4.02, so the removal is caught on both
    // sides of 4 s.
    tw.frames(239);
    ASSERT_TRUE(obj) << "still there after 3.98 s";
    // At speed 1 it would cover 3.98 units; the margin allows for the slowing by the fatal hit.
    EXPECT_LT(obj->transform().position().y, y - 3.5f) << "it kept moving";
    tw.frames(2);
    EXPECT_FALSE(obj) << "gone after 4 s";
}

TEST_F(Enemy, HealsOnlyTheLivingInsideTheView) {
    EnemyScript& e = make();
    int heals = 0;
    e.OnHealAction += [&](EnemyScript&) { ++heals; };
    e.TakeDamage(1.5f);
    e.Heal(1);
    EXPECT_FLOAT_EQ(e.health, 1.5f);
    e.Heal(5);
    EXPECT_FLOAT_EQ(e.health, 2) << "never above the maximum";
    EnemyScript& above = make({0, 9, 0});
    // Set directly, because damage is refused up there. The maximum is 2, so a heal that worked
    // would show.
    above.health = 1;
    above.Heal(1);
    EXPECT_FLOAT_EQ(above.health, 1);
    e.TakeDamage(10);
    e.Heal(1);
    // Still the two from before: healing the dead enemy raised no event.
    EXPECT_EQ(heals, 2);
}

TEST_F(Enemy, ContactWithTheExitAndWithOtherEnemies) {
    EnemyScript& ram = make({0, 0, 0});
    ram.damageEnemiesOnTouch = true;
    ram.enemiesTouchDamage = 1;
    // Created 2 units away, beyond the 0.6 at which two radii of 0.3 touch, so no contact happens
    // before the wiring is done.
    EnemyScript& victim = make({2, 0, 0});
    int ends = 0;
    ram.OnReachedEndAction += [&](EnemyScript&) { ++ends; };
    victim.transform().setPosition({0.2f, 0, 0});  // both inside the view: touch damage is ordinary damage
    // They overlap in all three frames, which would cost more than one health if the contact hurt
    // again each frame.
    tw.frames(3);
    EXPECT_FLOAT_EQ(victim.health, 1) << "one touch, one hit";
    EXPECT_FLOAT_EQ(ram.health, 2) << "the victim does not hurt back";
    eng::SceneObject& exit = world.create("Exit");
    exit.setTag("EnemyDestroyer");
    exit.addComponent<eng::BoxCollider2D>().size = {10, 1};
    tw.frames(3);
    // The ram stands in the exit for several frames, yet reaching the end is reported once.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rs::testing
