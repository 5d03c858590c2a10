// The common enemy: scaling by stage and level, entry invincibility, damage,
// kills, death and its drops, removal off the field.
#include <gtest/gtest.h>

#include <set>

#include "engine/services/random.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

using EnemyTest = EnemyFixture;

// For each case, configures many enemies and compares the smallest and largest life with the
// limits worked out by hand. Level 5 draws a from 4 to 6, so life is 3 + 4 = 7 up to 3 + 6 = 9,
// times the stage factor. Damage has no random part: 1 + 5 = 6 each time.
TEST_F(EnemyTest, LifeAndDamageScaleWithTheStageLevelAndTheStageProgress) {
    struct Case {
        int level;
        float progress;  // the spawner's wave multiplier
        bool ignoreStage, ignoreLevel;
        float minLife, maxLife;  // over many enemies: a is drawn from L-1..L+1
        float damage;
    };
    // Base life 3, +1 per level step, stage factor lerp(0.5, 3, progress).
    const Case cases[] = {
        {0, 1.0f, false, false, 0.5f * 4, 0.5f * 4, 1},      // level 0: factor at most 0.5, step at most 1
        {1, 1.0f, false, false, 0.7f * 4, 0.7f * 5, 2},      // level 1: at most 0.7 and 2
        {1, 0.0f, false, false, 0.5f * 4, 0.5f * 5, 2},
        {5, 0.0f, false, false, 0.5f * 7, 0.5f * 9, 6},      // a in 4..6
        {5, 1.0f, false, false, 3.0f * 7, 3.0f * 9, 6},
        {5, 0.5f, false, false, 1.75f * 7, 1.75f * 9, 6},
        {5, 1.0f, true, false, 7, 9, 6},
        {5, 1.0f, false, true, 3.0f * 3, 3.0f * 3, 1},
        {5, 1.0f, true, true, 3, 3, 1},
    };
    for (const Case& c : cases) {
        datas().setLevel(c.level);
        // Each switch removes one factor. Without the stage scale life stays at 7 to 9, without
        // the level scale it is 3 × 3 = 9, and without both it is the base of 3.
        content->config.game.enemySettings.ignoreStageScale = c.ignoreStage;
        content->config.game.enemySettings.ignoreLevelScale = c.ignoreLevel;
        float lo = 1e9f, hi = -1e9f;
        // The limits are compared exactly, so both ends of the draw must turn up. With three
        // equally likely values, 60 draws miss a given one with a chance of (2/3)^60, practically
        // never.
        for (int i = 0; i < 60; ++i) {
            AEnemy& e = enemy();
            e.Configure(1, c.progress, false);
            // Called directly on an enemy that has not been activated, so the scaling is tested
            // alone. Configure has to come first, since it hands over the progress.
            e.ScaleDifficulty();
            lo = std::min(lo, e.maxLife());
            hi = std::max(hi, e.maxLife());
            EXPECT_FLOAT_EQ(e.damages(), c.damage);
            world().destroy(e.sceneObject());
        }
        EXPECT_NEAR(lo, c.minLife, 1e-4f) << "level " << c.level << " progress " << c.progress;
        EXPECT_NEAR(hi, c.maxLife, 1e-4f) << "level " << c.level << " progress " << c.progress;
        tw.frame();
    }
}

TEST_F(EnemyTest, AnEnemyEnteringFromTheTopIsInvincibleUntilItIsInside) {
    AEnemy& e = enemy({0, 7, 0}, 3);
    e.m_startAngle = 270;
    activate(e);
    EXPECT_TRUE(e.invincible());
    EXPECT_NEAR(e.rigidbody()->velocity.y, -3, 1e-5f);
    // Damage taken outside is dropped, not saved up: life is unchanged here and falls by exactly 1
    // after the entry.
    const float full = e.life();
    e.TakeDamages(1, nullptr);
    EXPECT_EQ(e.life(), full);
    while (e.transform().position().y >= 5.5f) tw.frame();
    // One more frame lets the enemy notice the position it has just reached, since its
    // invincibility is updated from its own frame.
    tw.frame();
    EXPECT_FALSE(e.invincible());
    e.TakeDamages(1, nullptr);
    EXPECT_EQ(e.life(), full - 1);
}

// The limit is 5.5. The first enemy moves sideways and counts as inside at x = 4.5, though it is
// at height 7. The second stands at the same point but moves down, so its height keeps it
// invincible.
TEST_F(EnemyTest, InvincibilityEndsAlongTheAxisTheEnemyMostlyMovesOn) {
    struct Case { float angle; eng::Vec3 at; bool invincible; };
    // 180 (the class default) flies along -x: x decides; 270 flies down: y decides.
    for (Case c : {Case{180, {4.5f, 7, 0}, false}, Case{270, {4.5f, 7, 0}, true}, Case{270, {0, 5.4f, 0}, false}}) {
        AEnemy& e = enemy(c.at, 1);
        e.m_startAngle = c.angle;
        activate(e);
        EXPECT_EQ(e.invincible(), c.invincible) << "angle " << c.angle;
        world().destroy(e.sceneObject());
        tw.frame();
    }
}

TEST_F(EnemyTest, AKillByThePlayerIsCreditedByStageLevel) {
    datas().setLevel(2);
    Player& p = spawnPlayer();
    AEnemy& e = enemy();
    e.m_score = 4;
    e.m_invicibilityDistance = 100;
    activate(e);
    tw.frame();
    // Leaves half a point of life, which shows that damage alone earns nothing. The next hit takes
    // more than is left, and the kill is still credited once.
    e.TakeDamages(e.life() - 0.5f, &p.sceneObject());
    EXPECT_EQ(p.score(), 0);
    e.TakeDamages(1, &p.sceneObject());
    EXPECT_TRUE(e.isDead());
    // The score is multiplied by the level plus one: 4 × (2 + 1) = 12.
    EXPECT_EQ(p.score(), 4 * 3);
    EXPECT_EQ(p.killCount(), 1);
    e.TakeDamages(1, &p.sceneObject());  // the dead take no more
    EXPECT_EQ(p.killCount(), 1);
}

TEST_F(EnemyTest, DeathRaisesItsNoticesOnceDropsAndRemovesTheEnemyLater) {
    AEnemy& e = enemy({0, 4, 0});  // high enough not to fall off the field while it dies
    e.m_invicibilityDistance = 100;
    e.m_baseCoins = 3;
    activate(e);
    tw.frame();
    int notices = 0, local = 0;
    auto id = AEnemy::onDied().add([&](AEnemy& d) { notices += &d == &e; });
    // There are two separate notices: the shared one, which has to be filtered by enemy and
    // removed afterwards, and one that belongs to this enemy.
    e.onDiedLocal += [&] { ++local; };
    // Read before the death, to be compared with the drops. From a base of 3 it may be anywhere
    // from 3 to 6.
    const int coins = e.coinsToDrop();
    EXPECT_GE(coins, 3);
    EXPECT_LE(coins, 6);
    eng::Ref<eng::SceneObject> ref(&e.sceneObject());
    e.setLife(0);
    // A second fatal value for an enemy that is already dead must not repeat the notices or the
    // drops.
    e.setLife(-1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(local, 1);
    EXPECT_EQ(ref->layer(), layers::kDead);
    // A dead enemy keeps falling at 3 a second. Over 2.1 s that is 6.3, so from height 4 it ends
    // near -2.3, still above the lower limit at -5.
    EXPECT_FLOAT_EQ(e.rigidbody()->velocity.y, -3);
    // Compares worth and not the number of pieces, since a five is one piece but counts five.
    EXPECT_EQ(drops().worth, coins);
    tw.advance(1.9f);
    EXPECT_TRUE(ref);
    tw.advance(0.2f);
    EXPECT_FALSE(ref);
    AEnemy::onDied().remove(id);
}

// The limit is 5 to either side and below. There is none at the top, where enemies come in, so
// height 8 is allowed.
TEST_F(EnemyTest, LeavingTheFieldRemovesWithoutDrops) {
    struct Case { eng::Vec3 at; bool removed; };
    for (Case c : {Case{{0, -5.1f, 0}, true}, Case{{-5.1f, 0, 0}, true}, Case{{5.1f, 0, 0}, true},
                   Case{{0, 8, 0}, false}, Case{{4.9f, -4.9f, 0}, false}}) {
        AEnemy& e = enemy(c.at);
        int notices = 0;
        auto id = AEnemy::onDied().add([&](AEnemy&) { ++notices; });
        eng::Ref<eng::SceneObject> ref(&e.sceneObject());
        activate(e);
        tw.frame();
        EXPECT_EQ(!ref, c.removed) << c.at.x << "," << c.at.y;
        // Leaving is announced like a death, so a listener that counts enemies still hears about
        // it. Only the drops are left out.
        EXPECT_EQ(notices, c.removed ? 1 : 0);
        EXPECT_EQ(drops().coins, 0);
        AEnemy::onDied().remove(id);
        // Enemies that stayed are removed by hand, so they cannot affect the next case.
        if (ref) world().destroy(*ref);
        tw.frame();
    }
}

TEST_F(EnemyTest, LateInAStageWithFewWeaponsAnyLootChanceGivesTheUpgrade) {
    // Progress 1, weapon level 0: 100 - 200 × 1 leaves no range to draw from.
    Player& p = spawnPlayer();
    for (int i = 0; i < 10; ++i) {
        AEnemy& e = enemy();
        e.m_invicibilityDistance = 100;
        // The lowest chance above zero is enough here, as there is no range left in which the draw
        // could miss. Ten deaths must give ten upgrades.
        e.m_powerUpLootChance = 1;
        e.SetTarget(&p);
        e.Configure(1, 1.0f, true);
        activate(e);
        e.setLife(0);
    }
    Drops d = drops();
    EXPECT_EQ(d.upgrades, 10);
    EXPECT_EQ(d.coins, 0);
}

// Kills 600 enemies per case and compares the share of each drop. The shares need not add up to
// one: in the second case 40 % give a power-up and the remaining 60 % leave nothing.
TEST_F(EnemyTest, LootOddsFollowTheStageProgressAndTheWeaponLevel) {
    struct Case {
        float progress;
        int weapons;
        int chance;
        float upgrades, powerUps, coinsShare;  // shares of deaths
    };
    const Case cases[] = {
        // s = 0.1: r in 0..79, chance 40 -> half give the upgrade, the rest coins.
        {0.0f, 0, 40, 0.5f, 0, 0.5f},
        // s = -0.9 (weapons 5): r in 0..99, chance 40 -> 40% power-up; under 50: never coins.
        {0.0f, 5, 40, 0, 0.4f, 0},
        // chance 60 at s < 0: 60% power-up, the rest coins.
        {0.0f, 5, 60, 0, 0.6f, 0.4f},
    };
    Player& p = spawnPlayer();
    for (const Case& c : cases) {
        p.m_weaponsLevel = c.weapons;
        const int n = 600;
        int up = 0, pu = 0, withCoins = 0;
        for (int i = 0; i < n; ++i) {
            AEnemy& e = enemy();
            e.m_invicibilityDistance = 100;
            e.m_powerUpLootChance = c.chance;
            e.SetTarget(&p);
            e.Configure(1, c.progress, true);
            activate(e);
            // Drops stay in the world and add up, so each death is judged by the difference it
            // makes.
            Drops before = drops();
            e.setLife(0);
            Drops after = drops();
            up += after.upgrades - before.upgrades;
            pu += after.powerUps - before.powerUps;
            // Counts deaths that gave coins, not the coins themselves, so the result is a share
            // like the other two.
            withCoins += after.coins > before.coins;
        }
        // For a share of one half over 600 deaths the standard deviation is about 0.02. A
        // tolerance of 0.08 is nearly four of these, so chance failures are rare.
        EXPECT_NEAR(up / float(n), c.upgrades, 0.08f) << "chance " << c.chance << " weapons " << c.weapons;
        EXPECT_NEAR(pu / float(n), c.powerUps, 0.08f) << "chance " << c.chance << " weapons " << c.weapons;
        EXPECT_NEAR(withCoins / float(n), c.coinsShare, 0.08f) << "chance " << c.chance << " weapons " << c.weapons;
        for (eng::Transform* m : EntitiesParents::money()->children()) world().destroy(m->sceneObject());
        tw.frame();
    }
}

TEST_F(EnemyTest, CoinDropsUseFivesOnlyWhenFiveOrMoreRemain) {
    AEnemy& e = enemy();
    activate(e);
    e.DropCoins(4);
    // Four is less than a five is worth, so it can only be paid in ones.
    EXPECT_EQ(drops().coins, 4);
    EXPECT_EQ(drops().worth, 4);
    for (int i = 0; i < 20; ++i) {
        Drops before = drops();
        e.DropCoins(12);
        Drops after = drops();
        // The split is random, so one run may give 5 + 5 + 1 + 1 and another twelve ones. The
        // worth must be 12 whatever the split.
        EXPECT_EQ(after.worth - before.worth, 12);
        EXPECT_GE(after.coins - before.coins, 3);
    }
    // Five coins drop as one piece three times in four, else as five pieces.
    int single = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        Drops before = drops();
        e.DropCoins(5);
        Drops after = drops();
        ASSERT_EQ(after.worth - before.worth, 5);
        const int pieces = after.coins - before.coins;
        // No other count is possible: once the first piece is a one, four remain, and those are
        // too few for a five.
        ASSERT_TRUE(pieces == 1 || pieces == 5) << pieces;
        single += pieces == 1;
    }
    EXPECT_NEAR(single / float(n), 0.75f, 0.08f);
}

// No amount of damage is given anywhere. Touching an object with the bomb's tag and layer is what
// kills, whatever the enemy's life.
TEST_F(EnemyTest, ABombKillsWhateverLifeIsLeft) {
    AEnemy& e = enemy();
    e.m_invicibilityDistance = 100;
    activate(e);
    eng::SceneObject& bomb = world().create("Bomb");
    bomb.setTag(eng::Tag(tags::kBomb));
    bomb.setLayer(layers::kBomb);
    bomb.addComponent<eng::CircleCollider2D>().radius = 1;
    // The contact is found by the physics step, so a few frames have to run before the death can
    // be seen.
    tw.frames(3);
    EXPECT_TRUE(e.isDead());
}

// Uses a bare world instead of the fixture, so the game's shared services do not exist. The enemy
// takes only its own component away: the object is still there to be asked for it.
TEST(EnemyWithoutShell, AnEnemyStartedBeforeTheShellRemovesItsComponent) {
    eng::testing::TestWorld tw;
    eng::SceneObject& o = tw.world().create("Enemy");
    o.addComponent<AEnemy>();
    tw.frames(2);
    EXPECT_EQ(o.getComponent<AEnemy>(), nullptr);
}

}  // namespace
}  // namespace sw::testing
