// A boss level played through the wave director: the boss walks in from the
// spawn line, each health threshold brings two boss power-ups a second apart,
// and its death sets off the kill-all that clears what it summoned.
#include <vector>

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/level_definition.h"
#include "player/powerups/power_up_manager.h"
#include "tests/enemies/boss_test_support.h"

namespace rs::testing {
namespace {

struct BossLevel : BossRun {
    static constexpr int kLevel = 5;

    LevelDefinition& level() { return *const_cast<LevelDefinition*>(config().GetLevelDefiniton(kLevel, false)); }

    // The level's boss as it arrives; null if none came.
    BossEnemyScript* play(const char* boss) {
        LevelDefinition& def = level();
        def.isBossLevel = true;
        def.enemies = {boss};
        asset<IntVariable>("currentLevel").Value = kLevel;
        tw.touchDown(0, {0.5f, 0.8f});  // the finger stays down: full speed
        events().onUIStartGame->Raise();
        for (int i = 0; i < 120; ++i) {
            tw.frame();
            for (const auto& e : director().aliveEnemies)
                if (auto* b = dynamic_cast<BossEnemyScript*>(e.get())) return b;
        }
        return nullptr;
    }
    int pickups() { return game().powerUpManager->pickupsSpawned; }
};

TEST_F(BossLevel, TheBossWalksInFromTheSpawnLineToItsRestingPoint) {
    BossEnemyScript* boss = play("AxeTroll");
    ASSERT_TRUE(boss);
    game().player->setEnabled(false);  // its shots would end the fight before the walk is watched
    EXPECT_NEAR(boss->transform().position().x, 0, 1e-4f);
    EXPECT_GT(boss->transform().position().y, 9.9f);
    const eng::Vec3 rest = director().bossPositionParent->transform().position();
    EXPECT_FLOAT_EQ(boss->walkToPos.y, rest.y + boss->walkToPosOffset);
    EXPECT_TRUE(boss->canReceiveDamage);
    tw.advance(12);
    EXPECT_NEAR(boss->transform().position().y, boss->walkToPos.y, 0.05f);
    EXPECT_GE(boss->phasesDone, 2);
}

TEST_F(BossLevel, OneHeavyHitAcrossBothThresholdsBringsFourPowerUpsTwoOfThemASecondLater) {
    BossEnemyScript* boss = play("AxeTroll");
    ASSERT_TRUE(boss);
    tw.frame();
    const int before = pickups();
    boss->health = boss->maxHealth * 0.7f;
    boss->previousHealth = 0.7f;
    ASSERT_TRUE(boss->TakeDamage(boss->maxHealth * 0.5f));
    EXPECT_EQ(pickups() - before, 2);  // one from each threshold at once
    tw.advance(0.9f);
    EXPECT_EQ(pickups() - before, 2);
    tw.advance(0.2f);
    EXPECT_EQ(pickups() - before, 4);
    tw.advance(3);
    EXPECT_EQ(pickups() - before, 4);
}

TEST_F(BossLevel, ItsDeathKillsEveryMinionLeftAndTheLevelIsWon) {
    BossEnemyScript* boss = play("Bat");
    ASSERT_TRUE(boss);
    // A wall of bats every second; the hero shoots some of them, so wait for two alive at once.
    std::vector<eng::Ref<EnemyScript>> minions;
    for (int frame = 0; frame < 20 * 60 && minions.size() < 2; ++frame) {
        tw.frame();
        minions.clear();
        for (const auto& e : director().aliveEnemies)
            if (e.get() != boss) minions.push_back(e);
    }
    ASSERT_GE(minions.size(), 2u);
    boss->TakeDamage(boss->maxHealth * 2);
    ASSERT_TRUE(boss->isDead);
    // One minion every 0.07 s.
    tw.advance(0.07f * static_cast<float>(minions.size()) + 0.1f);
    for (const auto& m : minions) {
        const EnemyScript* e = m.get();
        EXPECT_TRUE(!e || e->isDead);
    }
    EXPECT_TRUE(director().aliveEnemies.empty());
    EXPECT_FALSE(director().isSpawning);  // nothing left: the level is complete
}

}  // namespace
}  // namespace rs::testing
