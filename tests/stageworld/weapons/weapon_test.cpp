// The player's weapons and cannons: pools sized by cadence, delays, the
// spread shot's pairs, the focus fuse's groups, shots on enemies.
#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template_library.h"
#include "stageworld/common/object_pool.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/content/weapon_templates.h"
#include "stageworld/weapons/bullet.h"
#include "stageworld/weapons/weapon.h"
#include "stageworld/weapons/weapon_canon.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// Fires cannons and whole weapons at a chosen pace and checks their pools, timers and the damage
// that arrives. Timing tests set deltaTime and call Tick by hand, so no world frame runs and shots
// stay in flight; tests of hits run real frames to carry a bullet to an enemy. Two shot templates
// are registered, one with an impact effect and one without, because that decides how soon a
// bullet returns to its pool.
struct WeaponFixture : EnemyFixture {
    WeaponFixture() {
        world().templates().registerBuilder("shot", [](eng::SceneObject& root, const eng::Json&) {
            buildPlayerShot(root, eng::parseJson(R"({"impact": {"lifetime": 0.2}})").value());
        });
        world().templates().registerBuilder("plainShot", [](eng::SceneObject& root, const eng::Json&) {
            buildPlayerShot(root, eng::Json::object());
        });
    }
    // The settings are written before Setup, and there is no shooter. The pool does not come from
    // here: the tests tick once before they look at it.
    RegularCanon& canon(float cadency, float delay = 0, const char* shot = "shot") {
        eng::SceneObject& o = world().create("Canon");
        o.transform().setPosition({0, -2, 0});
        RegularCanon& c = o.addComponent<RegularCanon>();
        c.m_bulletsPrefabs = {shot};
        c.m_cadency = cadency;
        c.m_delay = delay;
        c.Setup(nullptr);
        return c;
    }
    // Seconds of ticks until the cannon's first shot.
    float firstShot(RegularCanon& c, float limit = 5) {
        float t = 0;
        while (t < limit) {
            // Nothing else advances the clock here, so each tick gets its step by hand. The result
            // is the time before the firing tick, up to one step early, or -1 when the limit
            // passes without a shot.
            world().time().deltaTime = 0.01f;
            if (c.Tick()) return t;
            t += 0.01f;
        }
        return -1;
    }
};

TEST_F(WeaponFixture, ACannonsPoolIsSizedByItsCadenceAndGrowsWhenAllAreInFlight) {
    struct Case { float cadency; int size; };
    // The pool holds one second of shots but at least two: 1 / 0.25 = 4 and 1 / 0.1 = 10, while a
    // cadence of 2 s and one of 0 both give 2.
    for (Case k : {Case{0.25f, 4}, Case{2, 2}, Case{0.1f, 10}, Case{0, 2}}) {
        RegularCanon& c = canon(k.cadency);
        world().time().deltaTime = 0.01f;
        c.Tick();
        ASSERT_NE(c.pool(), nullptr);
        EXPECT_EQ(c.pool()->made(), k.size) << "cadency " << k.cadency;
    }
    RegularCanon& c = canon(2);
    c.Tick();
    c.setFireTimer(2);
    for (int i = 0; i < 3; ++i) {
        // A timer equal to the cadence makes the next tick fire. No frame runs in between to bring
        // a shot back, so the third one finds the pool of two empty and makes it grow.
        c.setFireTimer(2);
        EXPECT_TRUE(c.Tick());
    }
    EXPECT_EQ(c.pool()->usedCount(), 3);
    EXPECT_EQ(c.pool()->made(), 3);
}

TEST_F(WeaponFixture, ADelayHoldsTheFirstShotBack) {
    RegularCanon& c = canon(0.2f, 0.5f);
    // The first shot waits for the delay and then one full cadence, 0.5 + 0.2 = 0.7 s. The
    // tolerance is one and a half ticks.
    EXPECT_NEAR(firstShot(c), 0.7f, 0.015f);
}

TEST_F(WeaponFixture, ShotsLeaveAlongTheCannonAtItsSpeed) {
    RegularCanon& c = canon(0.2f);
    c.transform().setZAngle(90);  // up turned to -x
    c.m_velocity = 8;
    firstShot(c);
    ASSERT_EQ(c.pool()->usedCount(), 1);
    eng::SceneObject* s = c.pool()->UsedObjects().front().get();
    EXPECT_NEAR(s->getComponent<eng::Body2D>()->velocity.x, -8, 1e-4f);
    EXPECT_NEAR(s->getComponent<eng::Body2D>()->velocity.y, 0, 1e-4f);
    // No physics step has run since the shot, so it is still exactly at the cannon.
    EXPECT_EQ(s->transform().position(), c.transform().position());
}

TEST_F(WeaponFixture, ThePoweredUpShotHitsThreeTimesAsHardAndLooksTheOtherWay) {
    Player& p = spawnPlayer();
    AEnemy& target = enemy({0, 0, 0});
    // Enough life to survive the hit, so the loss can be measured.
    target.m_baseLife = 100;
    target.m_invicibilityDistance = 100;
    activate(target);
    eng::SceneObject* t = world().templates().get("shot");
    eng::SceneObject& o = world().instantiate(*t, {0, -1, 0}, eng::Quat{});
    Bullet& b = *o.getComponent<Bullet>();
    b.m_alternateSprite = eng::SpriteLibrary::shared().find("white");
    // The power-up has to be active before Setup, as the bullet is expected to be powered up right
    // after it.
    p.GetPowerUp(PowerUpType::PowerDrink, 5);
    b.Setup(2, &p.sceneObject());
    EXPECT_TRUE(b.poweredUp());
    b.Shoot({0, 1}, 10);
    const float before = target.life();
    tw.frames(20);
    // Three times the damage of 2 passed to Setup.
    EXPECT_FLOAT_EQ(before - target.life(), 6);
    EXPECT_TRUE(b.destroyed());
}

TEST_F(WeaponFixture, AShotPassesThroughTheDeadAndComesBackAtOnceWithoutABurst) {
    Player& p = spawnPlayer();
    AEnemy& dead = enemy({0, 0, 0});
    dead.m_invicibilityDistance = 100;
    activate(dead);
    // Life is set to zero after activation, so the dead enemy still lies on the path between the
    // shot and the living one.
    dead.setLife(0);
    AEnemy& alive = enemy({0, 1.5f, 0});
    alive.m_invicibilityDistance = 100;
    alive.m_baseLife = 100;
    activate(alive);
    ObjectPool pool(world(), {world().templates().get("plainShot")}, 1, false, nullptr);
    eng::SceneObject* o = pool.Get();
    Bullet& b = *o->getComponent<Bullet>();
    o->transform().setPosition({0, -1, 0});
    b.Setup(1, &p.sceneObject());
    b.Shoot({0, 1}, 10);
    const float life = alive.life();
    // Stops on the frame the bullet is back in the pool; the count only limits a bullet that never
    // returns.
    for (int i = 0; i < 30 && pool.usedCount() == 1; ++i) tw.frame();
    EXPECT_FLOAT_EQ(alive.life(), life - 1);
    EXPECT_EQ(pool.usedCount(), 0);  // no burst: back on the same contact
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(WeaponFixture, TheSpreadShotOpensOnePairPerLevel) {
    eng::SceneObject& o = world().create("Spread");
    buildSpreadShot(o, eng::parseJson(R"({"shot": "shot"})").value());
    SpreadShotWeapon& w = *o.getComponent<SpreadShotWeapon>();
    Player& p = spawnPlayer();
    w.setLevel(3);  // added as a second weapon
    w.Setup(&p.sceneObject());
    std::vector<AWeaponCanon*> c = w.canons();
    // One centre cannon, which stays off, and five pairs after it. Level 3 opens three pairs, the
    // six cannons at 1 to 6.
    ASSERT_EQ(c.size(), 11u);
    EXPECT_FALSE(c[0]->sceneObject().activeSelf());
    int active = 0;
    for (size_t i = 1; i < c.size(); ++i) active += c[i]->sceneObject().activeSelf();
    EXPECT_EQ(active, 6);
    for (size_t i = 1; i <= 6; ++i) EXPECT_TRUE(c[i]->sceneObject().activeSelf()) << i;
    w.setLevel(9);
    EXPECT_EQ(w.level(), 5);
    w.setLevel(1);
    active = 0;
    for (size_t i = 1; i < c.size(); ++i) active += c[i]->sceneObject().activeSelf();
    EXPECT_EQ(active, 2);
    // Level 2 has two pairs, so four cannons' worth of damage.
    EXPECT_FLOAT_EQ(w.GetDpsPerLevel(2), c[1]->dps() * 2 * 2);
}

TEST_F(WeaponFixture, RaisingTheFocusFuseSwapsToTheNextGroupAndLetsShotsInFlightFinish) {
    eng::SceneObject& o = world().create("Focus");
    buildFocusFuse(o, eng::parseJson(R"({"shot": "shot", "cadency": 0.1, "delay": 0.3,
        "levels": [[{}], [{"offset": [-0.1, 0]}, {"offset": [0.1, 0]}], [{}, {}, {}]]})").value());
    FocusFuseWeapon& w = *o.getComponent<FocusFuseWeapon>();
    Player& p = spawnPlayer();
    w.Setup(&p.sceneObject());
    // The level is an index into the groups, which hold one, two and three cannons: level 1 means
    // the pair.
    w.setLevel(1);
    ASSERT_EQ(w.canons().size(), 2u);
    // 40 ticks of 0.02 s make 0.8 s, well past the 0.3 s delay and the 0.1 s cadence, so shots are
    // in flight at the swap.
    for (int i = 0; i < 40; ++i) {
        world().time().deltaTime = 0.02f;
        w.Tick();
    }
    // Kept before the swap, because canons() then returns the new group.
    AWeaponCanon* old = w.canons()[0];
    ObjectPool* oldPool = old->pool();
    ASSERT_GT(oldPool->usedCount(), 0);
    w.setLevel(2);
    EXPECT_FALSE(w.m_levelCanonGroups[1]->activeSelf());
    EXPECT_TRUE(w.m_levelCanonGroups[2]->activeSelf());
    ASSERT_EQ(w.canons().size(), 3u);
    EXPECT_TRUE(oldPool->autoDestroy);  // flushed when its last shot is back
    EXPECT_FLOAT_EQ(w.canons()[0]->fireTimer(), -0.3f);  // fresh delays
    // Brings the shots back at once. With autoDestroy set they are not kept as idle ones.
    oldPool->DismissAll();
    EXPECT_EQ(oldPool->idleCount(), 0);
}

}  // namespace
}  // namespace sw::testing
