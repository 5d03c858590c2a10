// The player on the shipped content: life, shooting while a finger is down
// and the slide into slow motion when it is lifted, weapon levels, power-ups,
// shots, pickups and the magnet.
#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/pickups/collectible.h"
#include "stageworld/player/player.h"
#include "stageworld/player/player_shield.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shots/enemy_bullet.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/weapons/weapon.h"
#include "tests/stageworld/play_scene_support.h"

namespace sw::testing {
namespace {

// Spawning is stopped as soon as play begins, so the enemies and pickups in a test are those it
// places itself. A failed boot is a fatal failure in SetUp, after which the test body does not
// run.
struct PlayerTest : PlaySceneFixture {
    void SetUp() override {
        ASSERT_TRUE(boot());
        play();
        spawner().StopSpawning();  // the player alone on the field
    }
    // Searches the weapons the player holds at this moment. A weapon that is not held gives -1,
    // which stays distinct from 0, the level of a weapon that is held but not yet upgraded.
    int weaponLevel(APlayerWeapon::EWeaponID id) const {
        Player& p = const_cast<PlayerTest*>(this)->player();
        for (int i = 0; i < p.weaponCount(); ++i)
            if (p.weapon(i)->id() == id) return p.weapon(i)->level();
        return -1;
    }
};

TEST_F(PlayerTest, LifeComesFromTheBaseAndTheCharactersLifeLevel) {
    // The sum is written out as base plus level: 3 + 1 * 1 = 4. A new player starts with life at
    // that maximum.
    EXPECT_FLOAT_EQ(player().maxLife(), 3 + 1 * 1);
    EXPECT_FLOAT_EQ(player().life(), 4);
}

TEST_F(PlayerTest, AFingerDownShootsAndLiftingItSlidesIntoSlowMotion) {
    fingerDown();
    tw.frames(30);
    const int fired = player().shotsFired();
    EXPECT_GT(fired, 0);
    EXPECT_FLOAT_EQ(world().timeScale(), 1);
    fingerUp();
    tw.frame();
    // The loop stops at 100 frames, so a time scale that never falls fails the checks below
    // instead of hanging the run. The way from 1 to 0.05 is 0.95, which at 2 per second takes
    // 0.475 s, or about 28 frames at sixty a second.
    int frames = 0;
    while (world().timeScale() > 0.05f && frames < 100) {
        tw.frame();
        ++frames;
    }
    // 2 per real second: under half a second to reach 0.05.
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 30);
    EXPECT_FLOAT_EQ(world().timeScale(), 0.05f);
    // The count is taken after the slide has ended, so shots fired while time was still slowing
    // are not held against the player.
    const int whileUp = player().shotsFired();
    tw.frames(30);
    EXPECT_EQ(player().shotsFired(), whileUp);  // no shooting without a finger
    fingerDown();
    tw.frame();
    // The counter is used again for the way back: 0.95 at 4 per second is about 0.24 s, some 14
    // frames at sixty a second.
    frames = 0;
    while (world().timeScale() < 1 && frames < 100) {
        tw.frame();
        ++frames;
    }
    // 4 per real second: a quarter of a second back to full speed.
    EXPECT_LE(frames, 15);
    EXPECT_FLOAT_EQ(world().timeScale(), 1);
}

TEST_F(PlayerTest, TheFingersWayMovesThePlayerInsideTheField) {
    const eng::Vec3 start = player().transform().position();
    fingerDown({0.5f, 0.7f});
    tw.frame();
    fingerMove({0.6f, 0.65f});
    tw.frame();
    const eng::Vec3 moved = player().transform().position();
    // The finger went 0.1 of the view's width, so the player goes 0.1 * 5.625 = 0.5625 units from
    // where it stood. It moves by the finger's way and does not jump to the finger.
    EXPECT_NEAR(moved.x - start.x, 0.1f * 5.625f, 0.01f);  // one to one across the view
    // The finger's y fell from 0.7 to 0.65 while the player rose: touch positions grow downwards,
    // world positions upwards.
    EXPECT_GT(moved.y, start.y);
    // Lifting the finger ends the first drag, so the next touch at the left edge starts a new one
    // from the player's present place.
    fingerUp();
    tw.frame();
    fingerDown({0.05f, 0.65f});
    tw.frame();
    // The finger sweeps from 0.05 to 0.95, which would carry the player about five units to the
    // right. It has to stop exactly at the limit.
    for (int i = 1; i <= 30; ++i) {
        fingerMove({0.05f + 0.03f * float(i), 0.65f});
        tw.frame();
    }
    EXPECT_FLOAT_EQ(player().transform().position().x, player().m_maxPosition.x);
}

TEST_F(PlayerTest, WeaponLevelsGoUpAndDownByTheRules) {
    using ID = APlayerWeapon::EWeaponID;
    Player& p = player();
    // A new player: the focus fuse at 0 and, at stage level 0, the spread shot at 1.
    EXPECT_EQ(p.weaponsLevel(), 1);
    EXPECT_EQ(weaponLevel(ID::Green), 0);
    EXPECT_EQ(weaponLevel(ID::Blue), 1);
    // The rows build on each other, so their order matters. The total is the sum of the levels
    // held, and a removed weapon adds nothing: green 2 with blue gone gives 2. The upgrade refused
    // at 2 + 3 shows that the limit of 5 applies to this sum.
    struct Step { void (Player::*op)(int); ID id; int total, green, blue; };
    const Step steps[] = {
        {&Player::UpgradeWeapon, ID::Green, 2, 1, 1},
        {&Player::UpgradeWeapon, ID::Blue, 3, 1, 2},
        {&Player::UpgradeWeapon, ID::Blue, 4, 1, 3},
        {&Player::UpgradeWeapon, ID::Green, 5, 2, 3},
        {&Player::UpgradeWeapon, ID::Green, 5, 2, 3},    // at the top: nothing
        {&Player::DowngradeWeapon, ID::Blue, 4, 2, 2},
        {&Player::DowngradeWeapon, ID::Blue, 3, 2, 1},
        {&Player::DowngradeWeapon, ID::Blue, 2, 2, -1},  // a later weapon at 1 is removed
        {&Player::DowngradeWeapon, ID::Green, 1, 1, -1},
        {&Player::DowngradeWeapon, ID::Green, 0, 0, -1},
        {&Player::DowngradeWeapon, ID::Green, 0, 0, -1},  // the first at 0: nothing at all
        {&Player::UpgradeWeapon, ID::Blue, 1, 0, 1},      // added again, at 1
    };
    int i = 0;
    for (const Step& s : steps) {
        (p.*s.op)(int(s.id));
        tw.frame();
        EXPECT_EQ(p.weaponsLevel(), s.total) << "step " << i;
        EXPECT_EQ(weaponLevel(ID::Green), s.green) << "step " << i;
        EXPECT_EQ(weaponLevel(ID::Blue), s.blue) << "step " << i;
        ++i;
    }
    // Green is raised to 1 first, so the reset has both things to do: lower the first weapon and
    // remove the added one.
    p.UpgradeWeapon(int(ID::Green));
    p.ResetWeaponLevel();
    tw.frame();
    EXPECT_EQ(p.weaponCount(), 1);
    EXPECT_EQ(weaponLevel(ID::Green), 0);
    EXPECT_EQ(p.weaponsLevel(), 0);
}

TEST_F(PlayerTest, ThePowerDrinkTriplesTheDamageUntilItsLatestTimerRunsOut) {
    Player& p = player();
    int ends = 0;
    // The comparison adds 1 for the drink and 0 for any other kind. The event is static and the
    // handler refers to a local counter, so it must be removed before the test returns.
    auto id = Player::onPowerUpEnd().add([&](int k) { ends += k == int(PowerUpType::PowerDrink); });
    // A finger down keeps the time scale at 1; without it the world would slide into slow motion
    // during the waits.
    fingerDown();
    p.GetPowerUp(PowerUpType::PowerDrink, 2);
    EXPECT_FLOAT_EQ(p.damageMultiplier(), 3);
    tw.advance(1.5f);
    p.GetPowerUp(PowerUpType::PowerDrink, 2);  // a second one resets the timer
    // Now 3.0 s have passed. The first drink alone would have ended at 2.0 s, the renewed timer
    // ends at 1.5 + 2 = 3.5 s.
    tw.advance(1.5f);
    EXPECT_FLOAT_EQ(p.damageMultiplier(), 3);
    EXPECT_EQ(ends, 0);
    // At 3.6 s the effect is over. Had the two durations been added up, it would have lasted until
    // 4 s. The end is announced once, not once per drink.
    tw.advance(0.6f);
    EXPECT_FLOAT_EQ(p.damageMultiplier(), 1);
    EXPECT_EQ(ends, 1);
    Player::onPowerUpEnd().remove(id);
}

TEST_F(PlayerTest, InvincibilityAndTheMagnetShowTheirShields) {
    Player& p = player();
    fingerDown();
    p.GetPowerUp(PowerUpType::Invincibility, 4);
    p.GetPowerUp(PowerUpType::Magnet, 4);
    tw.frame();
    EXPECT_TRUE(p.isInvincible());
    EXPECT_TRUE(p.m_shield->active());
    EXPECT_TRUE(p.m_shield->m_shieldActivated->activeSelf());
    EXPECT_FLOAT_EQ(p.m_magnet->m_collider->radius, p.m_magnet->m_maxRadius);
    // A little over 1.1 s of the 4 are gone, so less than three seconds remain. The next wait goes
    // past the end of both power-ups.
    tw.advance(1.1f);
    EXPECT_TRUE(p.m_magnet->dying());  // its last three seconds
    tw.advance(3.1f);
    EXPECT_FALSE(p.isInvincible());
    EXPECT_FALSE(p.m_shield->active());
    EXPECT_FLOAT_EQ(p.m_magnet->m_collider->radius, p.m_magnet->m_minRadius);
}

TEST_F(PlayerTest, AFatalShotFiresHitAndStopsTime) {
    Player& p = player();
    fingerDown();
    p.setLife(1.5f);
    int deaths = 0;
    auto id = Player::onDied().add([&](Player&) { ++deaths; });
    // The shot starts one unit above the player and flies straight down, with ten frames to
    // arrive.
    EnemyBullet* shot = spawnEnemyBullet(world(), "sw_eshot_orb", p.transform().position() + eng::Vec3{0, 1, 0}, 0);
    ASSERT_NE(shot, nullptr);
    shot->Configure(10, 2, {0, -1}, nullptr);
    tw.frames(10);
    EXPECT_TRUE(p.isDead());
    // Life ends at exactly 0 and is not left negative by a hit larger than what remained.
    EXPECT_FLOAT_EQ(p.life(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(world().timeScale(), 0);
    EXPECT_TRUE(shot->destroyed());
    Player::onDied().remove(id);
}

TEST_F(PlayerTest, ShotsHitTheFirstLiveEnemyForTheirDamageTimesTheDrink) {
    Player& p = player();
    eng::SceneObject* t = world().templates().get("sw_enemy_brute");
    ASSERT_NE(t, nullptr);
    eng::SceneObject& o = world().instantiate(*t, p.transform().position() + eng::Vec3{0, 2.5f, 0}, eng::Quat{},
                                              EntitiesParents::enemies());
    AEnemy& e = *o.getComponent<AEnemy>();
    // With no speed the brute stays 2.5 units above the player, in the line of fire.
    e.m_speed = 0;
    e.m_invicibilityDistance = 100;
    tw.frame();
    const float full = e.life();
    // One shot of the focus fuse alone.
    p.DowngradeWeapon(int(APlayerWeapon::EWeaponID::Blue));
    fingerDown();
    while (e.life() == full) tw.frame();
    EXPECT_FLOAT_EQ(full - e.life(), 1.0f);
    const float before = e.life();
    p.GetPowerUp(PowerUpType::PowerDrink, 10);
    // The starting value is read again after two frames, so a hit landing in them is not mixed
    // into the measured one. The next loss must be 1 * 3.
    tw.frames(2);
    const float afterDrink = e.life();
    while (e.life() == afterDrink) tw.frame();
    EXPECT_FLOAT_EQ(afterDrink - e.life(), 3.0f);
    EXPECT_LT(e.life(), before);
}

TEST_F(PlayerTest, PickupsAreCollectedOnContactAndPulledByTheMagnet) {
    Player& p = player();
    fingerDown();
    eng::SceneObject* coin = world().templates().get("sw_coin_big");
    ASSERT_NE(coin, nullptr);
    eng::SceneObject& c = world().instantiate(*coin, p.transform().position() + eng::Vec3{1.5f, 1.0f, 0}, eng::Quat{},
                                              EntitiesParents::money());
    auto* money = c.getComponent<Money>();
    // Without start speed or gravity the coin stays about 1.8 units away, so only the magnet can
    // bring it in.
    money->m_startSpeed = 0;
    money->m_gravityScale = 0;
    tw.frames(3);
    EXPECT_EQ(p.coins(), 0);  // out of reach
    EXPECT_EQ(money->target(), nullptr);
    p.GetPowerUp(PowerUpType::Magnet, 5);
    tw.frames(3);
    ASSERT_NE(money->target(), nullptr);
    // Pulled at ten times its distance per second, without falling.
    const eng::Vec3 d = money->target()->transform().position() - c.transform().position();
    // The tolerance leaves room for the coin moving between the setting of its velocity and this
    // measurement.
    EXPECT_NEAR(c.getComponent<eng::Body2D>()->velocity.x, 10 * d.x, 0.3f);
    EXPECT_EQ(c.getComponent<eng::Body2D>()->gravityScale, 0);
    tw.frames(30);
    EXPECT_EQ(p.coins(), 5);
}

TEST_F(PlayerTest, AWeaponUpgradeAtTheTopLevelChangesNothing) {
    Player& p = player();
    fingerDown();
    // Blue already holds one level, so four upgrades take green from 0 to 4 and the sum to its
    // limit of 5.
    for (int i = 0; i < 4; ++i) p.UpgradeWeapon(int(APlayerWeapon::EWeaponID::Green));
    ASSERT_EQ(p.weaponsLevel(), 5);
    const int taken = content->stats.pickupsTaken;
    eng::SceneObject& up = world().instantiate(*world().templates().get("sw_weapon_upgrade"), p.transform().position(),
                                               eng::Quat{}, EntitiesParents::money());
    // The upgrade is placed on the player and must not fly off before contact is noticed.
    up.getComponent<PlayerWeaponUpgrade>()->m_startSpeed = 0;
    tw.frames(5);
    EXPECT_EQ(content->stats.pickupsTaken, taken + 1);  // taken, to no effect
    EXPECT_EQ(p.weaponsLevel(), 5);
    EXPECT_EQ(weaponLevel(APlayerWeapon::EWeaponID::Green), 4);
}

}  // namespace
}  // namespace sw::testing
