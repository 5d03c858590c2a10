// What shots do on contact (damage, piercing and re-hits, frost, shots that
// pass, destroyers) and how each kind flies.
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider2d.h"
#include "player/bullet_on_destroy_spawn_bullet.h"
#include "player/zigzag.h"
#include "tests/player/weapon_bench.h"

namespace rs::testing {
namespace {

// Flies real shots at stub enemies and walls in a small world, then checks what was hit, what was
// slowed and how often a shot ended. A shot is made from a bench template, given a velocity and
// left to the physics while time advances; the enemies record the hits and slows they receive. The
// positions and times are chosen together, so changing a speed, radius or wait can move a shot
// into or out of a contact. The later tests check flight paths and the shot spawned when another
// one ends.
struct Shots : WeaponBench {
    int ends = 0;
    // A live shot of `kind` at `at` flying at `vel`, counting its ends.
    template <class S = BulletScript>
    S& shot(const char* kind, eng::Vec3 at, eng::Vec2 vel) {
        // Parented to the bench's bullet object, which is where shots() looks for them.
        eng::SceneObject& o = world().instantiate(*world().templates().get(kind), at, eng::Quat::identity(), &bullets->transform());
        S& s = *o.getComponent<S>();
        s.bulletVel = vel;
        s.OnDestroy += [this](BulletScript&) { ++ends; };
        return s;
    }
    TestEnemy& enemy(eng::Vec3 at, float radius = 0.3f) {
        eng::SceneObject& o = world().create("enemy");
        o.setTag("Enemy");
        o.transform().setPosition(at);
        o.addComponent<eng::CircleCollider2D>().radius = radius;
        TestEnemy& e = o.addComponent<TestEnemy>();
        holdStill(e);
        return e;
    }
};

TEST_F(Shots, AShotEndsAtItsFirstDamagingHitOnceEvenWithTwoContactsInAStep) {
    TestEnemy& a = enemy({0, 1, 0});
    // Contact starts when the centers are 0.4 apart (0.3 + 0.1). With A and B only 0.05 apart, the
    // shot reaches both within about 0.003 units of travel. Either may be the one hit, so the
    // checks below add up both lists.
    TestEnemy& b = enemy({0.05f, 1, 0});
    BulletScript& s = shot("plain", {0, 0, 0}, {0, 5});
    s.defaultDamage = 3;
    s.weaponDamage = 2;
    s.damageMul = 2;
    tw.advance(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(a.hits.size() + b.hits.size(), 1u) << "ended by the first";
    const float dealt = a.hits.empty() ? b.hits[0] : a.hits[0];
    EXPECT_FLOAT_EQ(dealt, 10);  // (3 + 2) x 2
}

TEST_F(Shots, APiercingShotDamagesEachEnemyOnceButAgainAfterAnother) {
    TestEnemy& a = enemy({0, 1, 0});
    TestEnemy& b = enemy({0, 3, 0});
    BulletScript& s = shot("plain", {0, 0, 0}, {0, 6});
    s.destroyOnEnemyDamage = false;
    // A is touched from y 0.6 to 1.4 and B from 2.6 to 3.4. At 6 units a second the shot is at 1.5
    // now, at 3.9 after the next wait and back at 0.9, inside A, after the return.
    tw.advance(0.25f);  // through A
    EXPECT_EQ(a.hits.size(), 1u);
    tw.advance(0.4f);  // through B
    EXPECT_EQ(b.hits.size(), 1u);
    s.bulletVel = {0, -6};  // back through B (the last one hit: nothing) into A
    tw.advance(0.5f);
    EXPECT_EQ(b.hits.size(), 1u);
    EXPECT_EQ(a.hits.size(), 2u) << "A, B, A damages A twice";
    // Out of A and straight back in, with nobody in between: no new hit.
    s.bulletVel = {0, 6};
    // Up from 0.9 to 1.8, clear of A, then down to 0.9 again: a real second contact, but A is
    // still the last enemy hit.
    tw.advance(0.15f);
    s.bulletVel = {0, -6};
    tw.advance(0.15f);
    EXPECT_EQ(a.hits.size(), 2u);
    EXPECT_EQ(ends, 0);
}

TEST_F(Shots, FrostSlowsOnlyWhenTheHitDidDamage) {
    TestEnemy& e = enemy({0, 1, 0});
    BulletScript& s = shot("plain", {0, 0, 0}, {0, 5});
    s.slowEnemyOnHit = true;
    s.destroyOnEnemyDamage = false;
    tw.advance(0.5f);
    ASSERT_EQ(e.slows.size(), 1u);
    EXPECT_FLOAT_EQ(e.slows[0], BulletScript::kFrostSlowSeconds);
    // The shot is at y 2.5 here, just short of this enemy's contact at 2.6. The enemy records the
    // hit but refuses it, and the slow depends on that answer.
    TestEnemy& refuses = enemy({0, 3, 0});
    refuses.accepts = false;
    tw.advance(0.5f);
    EXPECT_EQ(refuses.hits.size(), 1u);
    EXPECT_TRUE(refuses.slows.empty());
}

TEST_F(Shots, ANonDamageableEnemyLetsTheShotPassOrStopsItByItsFlag) {
    struct Case {
        bool destroys;
        int ends;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        // The counter belongs to the whole test, so each case starts it from zero.
        ends = 0;
        TestEnemy& e = enemy({10, 1, 0});
        e.damageable = false;
        e.destroyBulletsOnNonDamageable = c.destroys;
        e.accepts = false;
        shot("plain", {10, 0, 0}, {0, 5});
        tw.advance(0.5f);
        // Even an enemy that can't be damaged is offered the hit; its flag only decides whether
        // the shot survives.
        EXPECT_EQ(e.hits.size(), 1u);
        EXPECT_EQ(ends, c.ends) << "destroys " << c.destroys;
        world().destroy(e.sceneObject());
        tw.frame();
    }
}

TEST_F(Shots, DestroyersEndShotsAndDeadEnemiesAreIgnored) {
    for (const char* tag : {"BulletDestroyer", "PlayerKiller"}) {
        ends = 0;
        eng::SceneObject& wall = world().create("wall");
        wall.setTag(tag);
        wall.transform().setPosition({0, 2, 0});
        wall.addComponent<eng::BoxCollider2D>().size = {4, 0.5f};
        shot("plain", {0, 0, 0}, {0, 8});
        tw.advance(0.5f);
        EXPECT_EQ(ends, 1) << tag;
        world().destroy(wall);
        tw.frame();
    }
    TestEnemy& dead = enemy({5, 1, 0});
    dead.isDead = true;
    ends = 0;
    shot("plain", {5, 0, 0}, {0, 5});
    tw.advance(0.5f);
    EXPECT_TRUE(dead.hits.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(Shots, SineShotsSwingAroundTheirHeading) {
    auto& s = shot<SineBullet>("sine", {0, 0, 0}, {0, 4});
    // Fixes the direction of the first swing, so the sine below has a known sign.
    s.side = 1;
    float lo = 90, hi = 90;
    for (int i = 0; i < 120; ++i) {
        tw.frame();
        lo = std::min(lo, heading(s));
        hi = std::max(hi, heading(s));
        // std::sin takes radians, so hz works as radians per second here, not as full cycles.
        EXPECT_NEAR(heading(s), 90 + s.amplitude * std::sin(s.hz * s.lifeTime), 0.05f);
        EXPECT_NEAR(s.bulletVel.magnitude(), 4, 1e-3f);
    }
    EXPECT_NEAR(hi, 90 + s.amplitude, 0.2f);
    EXPECT_NEAR(lo, 90 - s.amplitude, 0.2f);
}

TEST_F(Shots, StoppingShotsSlowDownThenBurstAfterTheirTime) {
    auto& s = shot<StoppingBullet>("stopping", {0, 0, 0}, {0, 4});
    s.drag = 0.5f;
    tw.advance(1);
    EXPECT_NEAR(s.bulletVel.y, 2, 0.05f);  // 0.5 per second
    EXPECT_EQ(ends, 0);
    // 2.05 seconds in total: the burst has to fall between the first second and this point.
    tw.advance(1.05f);
    EXPECT_EQ(ends, 1);
    tw.frames(5);
    EXPECT_EQ(ends, 1) << "it bursts once";
}

TEST_F(Shots, AutoAimPicksTheClosestLivingEnemyFarEnoughAhead) {
    auto& s = shot<AutoAimBullet>("autoaim", {0, 0, 0}, {0, 1});
    EXPECT_FLOAT_EQ(s.aimRadius, AutoAimBullet::kUnlimitedAim);
    TestEnemy& behind = enemy({0, 1, 0});        // less than 2 ahead
    TestEnemy& far = enemy({3, 6, 0});
    TestEnemy& near = enemy({-2, 4, 0});
    TestEnemy& tie = enemy({2, 4, 0});           // as close, later in the list
    TestEnemy& dead = enemy({0, 2.5f, 0});
    dead.isDead = true;
    // Near and tie are both about 4.47 away and far about 6.71. On equal distance the earlier one
    // in the list is kept, so the order of this list matters. The dead enemy would be closest at
    // 2.5.
    EXPECT_EQ(s.PickTarget({&behind, &far, &near, &tie, &dead}), &near);
    EXPECT_EQ(s.PickTarget({&behind, &dead}), nullptr);
    s.turningSpeed = 90;
    tw.frame();
    ASSERT_EQ(s.currentTarget.get(), static_cast<EnemyScript*>(&near));
    tw.advance(0.5f);
    // Turned left, at most 90 degrees a second, same speed.
    EXPECT_GT(heading(s), 90);
    // 0.52 covers the half second plus the single frame before it, about 0.517 seconds of turning.
    EXPECT_LE(heading(s), 90 + 90 * 0.52f);
    EXPECT_NEAR(s.bulletVel.magnitude(), 1, 1e-4f);
}

TEST_F(Shots, AZigzagSwaysItsBodyAcrossItsRange) {
    eng::SceneObject& o = world().create("zig");
    eng::Body2D& body = o.addComponent<eng::Body2D>();
    body.gravityScale = 0;
    body.velocity = {0, 3};
    Zigzag& z = o.addComponent<Zigzag>();
    // The range is the full width of the sway in speed: 2 gives an x velocity between -1 and 1.
    // The y velocity is left alone, which is why gravity is switched off above.
    z.m_moveRange = 2;
    float lo = 0, hi = 0;
    for (int i = 0; i < 300; ++i) {
        tw.frame();
        lo = std::min(lo, body.velocity.x);
        hi = std::max(hi, body.velocity.x);
        EXPECT_FLOAT_EQ(body.velocity.y, 3);
    }
    EXPECT_NEAR(lo, -1, 0.05f);
    EXPECT_NEAR(hi, 1, 0.05f);
}

TEST_F(Shots, AShotFiredAtAnotherOnesEndCarriesItsWeaponDamage) {
    auto& first = shot("plain", {0, 0, 0}, {0, 0});
    first.weaponDamage = 7;
    first.damageMul = 3;
    auto* spawner = &first.sceneObject().addComponent<BulletOnDestroySpawnBullet>();
    spawner->spawnedObject = shotTemplate("plain");
    tw.frame();  // its start registers the spawner
    const size_t before = shots().size();
    first.End();
    // The new shot appears during End() itself, while the ended one is still under the parent;
    // that makes the count before + 1 and puts the new shot last.
    std::vector<BulletScript*> all = shots();
    ASSERT_EQ(all.size(), before + 1);
    BulletScript& next = *all.back();
    EXPECT_FLOAT_EQ(next.GetDamage(), 21);  // (0 + 7) x 3
    eng::Ref<eng::SceneObject> nextObject(&next.sceneObject());
    next.End();
    tw.frame();
    EXPECT_FALSE(nextObject) << "nobody owns it: it goes when it ends";
}

}  // namespace
}  // namespace rs::testing
