// The small enemy kinds: the melee swing, the shooting enemy's cadence and
// shots, the bomb enemy's blast, the boss bomb's one volley, the tunnel
// enemy's blast area and the chest; the blast itself.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/scene/template_library.h"
#include "stageworld/content/hazard_templates.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/enemies/bomb_kinds.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/enemies/enemy_kinds.h"
#include "stageworld/shots/enemy_bullet.h"
#include "stageworld/shots/shot_pools.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// No transition leaves Idle, so a trigger that has been set is not used up. Tests can read it with
// getBool and clear it themselves.
const char* kAttackController = R"({"parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Die", "type": "trigger"},
    {"name": "Hit", "type": "trigger"}], "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

// Provides what the enemy kinds need around them: a player at the bottom, unscaled life and
// damage, templates for shots and blasts, and the shot pools. kind() builds an enemy that stays
// inactive until the test activates it, and live() finds what the enemies leave behind.
struct KindsFixture : EnemyFixture {
    Player* p = nullptr;
    KindsFixture() {
        p = &spawnPlayer({0, -3, 0});
        content->config.game.enemySettings.ignoreStageScale = true;
        content->config.game.enemySettings.ignoreLevelScale = true;
        world().templates().registerBuilder("orb", [](eng::SceneObject& root, const eng::Json&) {
            buildEnemyShot(root, eng::Json::object());
        });
        content->assets.enemyBulletPrefab = "orb";
        world().templates().registerBuilder("blast", [](eng::SceneObject& root, const eng::Json&) {
            // The blast is full-grown after 1 / 4 = 0.25 s and goes after 0.5 s, so for the second
            // half of its life it stays at full size.
            buildBombFX(root, eng::parseJson(R"({"radius": 0.5, "growth": 4, "delay": 0.5})").value());
        });
        content->assets.bombFXPrefab = "blast";
        world().create("ShotPools", &parents->transform()).addComponent<ShotPools>();
    }
    // An enemy of kind T with an animator that counts nothing but keeps its triggers.
    template <class T>
    T& kind(eng::Vec3 at) {
        T& e = enemy<T>(at, 0);
        // Counts the enemy as inside the field wherever it stands, so the tests can hurt it
        // without waiting for its entry to end.
        e.m_invicibilityDistance = 100;
        e.m_baseLife = 3;
        // The type of e depends on T, so the compiler needs the word template here to read the
        // angle brackets as arguments.
        eng::Animator& a = e.sceneObject().template addComponent<eng::Animator>();
        a.setController(controllerFromJson(kAttackController));
        e.m_animator = &a;
        e.SetTarget(p);
        return e;
    }
    template <class C>
    std::vector<C*> live() {
        return liveComponents<C>(world());
    }
};

TEST_F(KindsFixture, TheMeleeEnemySwingsOnceWhenThePlayerIsWithinReach) {
    struct Row {
        float distance;
        bool swings;
    } rows[] = {{1.3f, true}, {1.39f, true}, {1.41f, false}, {3, false}};
    for (const Row& r : rows) {
        BasicEnemy& e = kind<BasicEnemy>({r.distance, -3, 0});
        activate(e);
        tw.frames(3);
        EXPECT_EQ(e.attacked(), r.swings) << r.distance;
        EXPECT_EQ(e.m_animator->getBool("Attack"), r.swings) << r.distance;
        // Clears the first swing. Without this the trigger would stay set and a second swing could
        // not be told from the first.
        e.m_animator->resetTrigger("Attack");
        tw.frames(30);
        EXPECT_FALSE(e.m_animator->getBool("Attack")) << "a second swing at " << r.distance;
        // The rows share one world, so the enemy is removed and a frame run before the next one is
        // placed.
        world().destroy(e.sceneObject());
        tw.frame();
    }
}

// The rows at 0.09 and 0.11 put the limit at a tenth above the enemy. A player level with it or
// far below is still attacked.
TEST_F(KindsFixture, TheShootingEnemyAttacksOncePerCadenceUnlessThePlayerIsAboveIt) {
    struct Row {
        float playerAbove;  // the player's height over the enemy
        int attacks;        // in 2.1 s at a cadence of 0.5 s
    } rows[] = {{0.2f, 0}, {0.11f, 0}, {0.09f, 4}, {0, 4}, {-4, 4}};
    for (const Row& r : rows) {
        ShooterEnemy& e = kind<ShooterEnemy>({1, 1, 0});
        e.m_cadency = 0.5f;
        // Placed before activation, so the enemy sees the player at this height from its first
        // frame.
        p->transform().setPosition({0, 1 + r.playerAbove, 0});
        activate(e);
        tw.advance(2.1f);
        // Attacks fall at about 0.5, 1, 1.5 and 2 s. The first one waits a full cadence, or there
        // would be five.
        EXPECT_EQ(e.attacksPlayed(), r.attacks) << r.playerAbove;
        world().destroy(e.sceneObject());
        tw.frame();
    }
}

TEST_F(KindsFixture, AFrontShotLeavesBelowTheEnemyStraightDownWithTheStagesDamage) {
    SavedDatas s;
    s.level = 2;
    datas().replaceSaved(s);
    ShooterEnemy& e = kind<ShooterEnemy>({0.5f, 2, 0});
    e.m_baseDamages = 1.5f;
    e.m_shootVelocity = 5;
    e.m_bulletOffset = 0.4f;
    activate(e);
    // Called directly, so the shot is checked without waiting for the cadence or the animation.
    e.CreateBulletFront();
    ASSERT_EQ(shots().size(), 1u);
    EnemyBullet& b = *shots()[0];
    EXPECT_NEAR(b.transform().position().x, 0.5f, 1e-4f);
    // The shot starts the offset below the enemy: 2 - 0.4 = 1.6.
    EXPECT_NEAR(b.transform().position().y, 1.6f, 1e-4f);
    // The stage factor is the level plus one. Level 2 triples the enemy's damage, and since level
    // scaling is off for the enemy itself, the factor is applied only once.
    EXPECT_FLOAT_EQ(b.damages, e.damages() * 3);
    EXPECT_NEAR(b.velocity().x, 0, 1e-4f);
    EXPECT_NEAR(b.velocity().y, -5, 1e-4f);
}

TEST_F(KindsFixture, ABombEnemysBlastGrowsCreditedToItsKillerAndClearsTheEnemiesItTouches) {
    BombEnemy& bomber = kind<BombEnemy>({0, 1, 0});
    bomber.m_bombRadius = 2;
    // Stands at 0.6 across and 0.2 up, a distance of √0.40 = 0.63 from the bomber, while the other
    // enemy is 2.5 away.
    AEnemy& near = kind<AEnemy>({0.6f, 1.2f, 0});
    AEnemy& far = kind<AEnemy>({2.5f, 1, 0});
    activate(bomber);
    activate(near);
    activate(far);
    eng::Ref<BombEnemy> handle(&bomber);
    bomber.TakeDamages(10, &p->sceneObject());
    ASSERT_TRUE(bomber.isDead());
    // The blast is looked for before a frame runs, because the bomber leaves it within the killing
    // blow.
    std::vector<BombFX*> blasts = live<BombFX>();
    ASSERT_EQ(blasts.size(), 1u);
    BombFX& fx = *blasts[0];
    EXPECT_EQ(fx.transform().parent(), EntitiesParents::fx());
    EXPECT_FLOAT_EQ(fx.transform().localScale().x, 2);
    // The blast carries the bomber's killer, not the bomber, as the one who does its damage.
    EXPECT_EQ(fx.bomb->damager.get(), &p->sceneObject());
    tw.frames(2);
    // It grows at four sizes a second, from nothing.
    EXPECT_NEAR(fx.time(), 2 * tw.kFrame * 4, 1e-4f);
    // time() is not in seconds: it is the current size, from 0 to 1, and is applied directly as
    // the scale of the bomb.
    EXPECT_NEAR(fx.bomb->transform().localScale().x, fx.time(), 1e-6f);
    tw.advance(0.3f);
    // At four sizes a second, 0.3 s would give more than 1. The size is held at 1, so the blast
    // does not outgrow its radius.
    EXPECT_FLOAT_EQ(fx.time(), 1);
    EXPECT_TRUE(near.isDead());  // 0.63 from the middle of a blast 1 across
    EXPECT_FALSE(far.isDead());
    eng::Ref<BombFX> blast(&fx);
    tw.advance(0.25f);
    EXPECT_FALSE(blast);  // half a second after it appeared
    tw.advance(3.3f);
    EXPECT_FALSE(handle);  // the bomber itself goes four seconds after its death
}

TEST_F(KindsFixture, ABossBombFiresItsWeaponOnceBelowItsAltitudeAndLeavesNoLoot) {
    addTemplate("volley", [](eng::SceneObject& root) {
        EnemyWeapon& w = root.addComponent<EnemyWeapon>();
        // Four cannons a quarter turn apart make one volley of exactly four shots, which is the
        // count checked below.
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            eng::SceneObject& c = root.world().create("Cannon", &root.transform());
            c.transform().setLocalZAngle(angle);
            EnemyBasicsCanon& cannon = c.addComponent<EnemyBasicsCanon>();
            cannon.m_bulletPrefab = "orb";
            w.m_canons.emplace_back(&cannon);
        }
    });
    BossBombEnemy& bomb = kind<BossBombEnemy>({0, -1.5f, 0});
    bomb.m_altitudeToDetonate = -2;
    bomb.m_weaponPrefab = "volley";
    bomb.m_distanceToDestroy = -9;
    // From -1.5 to -2 at 3 a second takes about 0.17 s. The bomb is therefore still whole at 0.1 s
    // and gone at 0.3 s.
    bomb.m_speed = 3;
    bomb.m_startAngle = 270;
    // The highest chance is set on purpose, so that the absence of drops comes from the kind of
    // enemy and not from an unlucky draw.
    bomb.m_powerUpLootChance = 100;
    int notices = 0;
    auto id = AEnemy::onDied().add([&](AEnemy& e) { notices += &e == &bomb; });
    eng::Ref<BossBombEnemy> handle(&bomb);
    activate(bomb);
    tw.advance(0.1f);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(shots().empty());
    tw.advance(0.2f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(shots().size(), 4u);
    // Counts the shots the pool has made, not those in flight, so a second volley could not hide
    // behind shots that have left the field.
    const int taken = ShotPools::instance()->made();
    tw.advance(1);
    EXPECT_EQ(ShotPools::instance()->made(), taken);  // once
    const Drops d = drops();
    EXPECT_EQ(d.coins + d.powerUps + d.upgrades, 0);
    // Although it leaves nothing, its end is still announced, and only once.
    EXPECT_EQ(notices, 1);
    AEnemy::onDied().remove(id);
}

TEST_F(KindsFixture, ATunnelEnemyLeavesABlastAreaThatBlowsAndGoes) {
    world().templates().registerBuilder("area", [](eng::SceneObject& root, const eng::Json&) {
        buildTunnelAoe(root, eng::parseJson(R"({"bombRadius": 3})").value());
    });
    TonnelEnemy& t = kind<TonnelEnemy>({1, 2, 0});
    t.AoePrefab = "area";
    activate(t);
    // Nobody is named as the source of the damage, and the enemy must still die and leave its
    // area.
    t.TakeDamages(10, nullptr);
    std::vector<ExplosionTonnel*> areas = live<ExplosionTonnel>();
    ASSERT_EQ(areas.size(), 1u);
    // The area hangs beside the enemy under the same parent, not under the enemy, so it does not
    // go when the enemy does.
    EXPECT_EQ(areas[0]->transform().parent(), t.transform().parent());
    EXPECT_NEAR(areas[0]->transform().position().x, 1, 1e-4f);
    eng::Ref<ExplosionTonnel> area(areas[0]);
    // The area places its blast only once a frame has run, unlike the bomb enemy, whose blast is
    // there at once.
    tw.frame();
    std::vector<BombFX*> blasts = live<BombFX>();
    ASSERT_EQ(blasts.size(), 1u);
    // The area passes its own radius on: 3 from the template becomes the scale of the blast.
    EXPECT_FLOAT_EQ(blasts[0]->transform().localScale().x, 3);
    tw.advance(1.05f);
    EXPECT_FALSE(area);
}

TEST_F(KindsFixture, AChestDropsByTheChestsRulesAndGoesTwoSecondsLater) {
    Chest& c = kind<Chest>({0, 1, 0});
    c.m_powerUpLootChance = 100;  // the chest's own draw: always the power-up
    activate(c);
    eng::Ref<Chest> handle(&c);
    c.TakeDamages(10, nullptr);
    EXPECT_EQ(drops().powerUps, 1);
    EXPECT_EQ(drops().coins, 0);
    // Looks at 1.9 s and again at 2.1 s, on both sides of the two seconds.
    tw.advance(1.9f);
    EXPECT_TRUE(handle);
    tw.advance(0.2f);
    EXPECT_FALSE(handle);
}

TEST_F(KindsFixture, ACannonThatGoesAfterItAppearsTicksEveryFrameUntilThen) {
    eng::SceneObject& o = world().create("Burst");
    o.setActive(false);
    o.transform().setZAngle(180);
    EnemyBasicsCanon& c = o.addComponent<EnemyBasicsCanon>();
    c.m_bulletPrefab = "orb";
    c.m_cadencyCurve = Curve::constant(0.1f);
    c.m_cadency = 0.1f;
    // Nothing in this test drives the cannon, so the shots have to come from its own ticking.
    c.autoShoot = true;
    o.addComponent<DestoyAfterSpawn>().timerDestroy = 0.5f;
    eng::Ref<eng::SceneObject> handle(&o);
    o.setActive(true);
    tw.advance(0.45f);
    EXPECT_TRUE(handle);
    // At a cadence of 0.1 s, 0.45 s covers four intervals. Three shots are asked for, which leaves
    // room for a late first one.
    EXPECT_GE(c.shotsFired(), 3);
    tw.advance(0.1f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sw::testing
