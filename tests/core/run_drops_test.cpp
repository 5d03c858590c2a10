/*
 * Checks what enemies, bosses, chests and gem drops pay, and how those amounts reach the stored
 * balance. The fixture pins the coin value and the multipliers so that amounts can be worked out
 * by hand, and records each coin drop event. Tests spawn an enemy and call the managers' death or
 * chest callback directly, then compare the recorded drop with the run's coin counter. The last
 * tests cover the collect events, changing the hero and passing a hero upgrade on to the missions.
 */
#include <string>
#include <vector>

#include "core/app.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

struct Drops : Run {
    std::vector<CoinDropData> coinDrops;
    PowerUpData* gold = nullptr;

    Drops() {
        events().onCoinDropEnemyEvent->RegisterAction([this](const CoinDropData& d) { coinDrops.push_back(d); });
        // Coin value 9 at upgrade level 5 (4 + 1 per level), coin multiplier 1.5.
        config().balance.coinValueUprade->setCurrentLevel(5);
        // With a coin value of 9, these give 9 for an enemy and 90 for a boss.
        config().balance.enemyCoinDropMul = 1;
        config().balance.bossCoinDropMul = 10;
        config().balance.chestCoinDropMul = 5;
        // Has no effect until a test puts it into the list of active power-ups.
        gold = &tw.assets().create<PowerUpData>("gold", "PowerUpData", {{"goldDropMultiplier", 2}});
    }
    // Returns the base type for both kinds, so the death callback has to recognise a boss by
    // itself. The height of 10 is what the drop events must report as their position.
    EnemyScript& spawn(bool boss, bool dropsMoney = true) {
        eng::SceneObject& o = tw.world().create(boss ? "Boss" : "Enemy");
        o.transform().setPosition({1.5f, 10, 0});
        EnemyScript& e = boss ? o.addComponent<BossEnemyScript>() : o.addComponent<EnemyScript>();
        e.dropsMoney = dropsMoney;
        return e;
    }
};

TEST_F(Drops, EnemiesBossesAndChestsDropByTheirRules) {
    ASSERT_FLOAT_EQ(config().balance.GetCoinValue(), 9);
    ASSERT_FLOAT_EQ(game().upgradeManager->GetCurrentCoinMul(), 1.5f);
    enum class Source { Enemy, Boss, Chest };
    struct Case {
        const char* what;
        Source source;
        bool dropsMoney;
        bool goldActive;
        int icons;     // 0: no drop at all
        int value;
        int runCoins;  // value x coin multiplier, truncated
    };
    // The run counter gets the value times 1.5 with the fraction cut off: 9 gives 13.5, stored as
    // 13. Gold doubles icons and value before that step, so an enemy pays 18 * 1.5 = 27 and a
    // chest 300 * 1.5 = 450.
    const std::vector<Case> cases = {
        {"enemy without money", Source::Enemy, false, false, 0, 0, 0},
        {"enemy", Source::Enemy, true, false, 3, 9, 13},
        {"boss", Source::Boss, true, false, 3, 90, 135},
        {"chest", Source::Chest, true, false, 45, 150, 225},
        {"enemy with gold", Source::Enemy, true, true, 6, 18, 27},
        {"chest with gold", Source::Chest, true, true, 90, 300, 450},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so drops, coins and power-ups left by the previous case
        // must be cleared first.
        coinDrops.clear();
        value("coinsRun").SetValue(0);
        game().powerUpManager->activePowerups.clear();
        if (c.goldActive) game().powerUpManager->activePowerups.push_back(gold);
        EnemyScript& e = spawn(c.source == Source::Boss, c.dropsMoney);
        if (c.source == Source::Chest)
            game().mapEntityManager->onChestDestroyed(e);
        else
            game().enemyManager->onEnemyDied(e);
        EXPECT_EQ(value("coinsRun").Value, c.runCoins) << c.what;
        // An enemy without money raises no event at all, rather than one with zero coins. There is
        // then no entry to index below.
        if (c.icons == 0) {
            EXPECT_TRUE(coinDrops.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(coinDrops.size(), 1u) << c.what;
        EXPECT_EQ(coinDrops[0].coinsAmount, c.icons) << c.what;
        EXPECT_EQ(coinDrops[0].value, c.value) << c.what;
        EXPECT_FLOAT_EQ(coinDrops[0].position.y, 10) << c.what;
    }
}

TEST_F(Drops, AChestPays150WhateverTheCoinFormulaGives) {
    // By the fixture's formula the coin value is now 4 + 40 = 44, which would show up in the
    // payout if chests used it.
    config().balance.coinValueUprade->setCurrentLevel(40);  // a much larger coin value
    game().mapEntityManager->onChestDestroyed(spawn(false));
    ASSERT_EQ(coinDrops.size(), 1u);
    EXPECT_EQ(coinDrops[0].value, 150);
    EXPECT_EQ(value("coinsRun").Value, static_cast<int>(game().upgradeManager->GetCurrentCoinMul() * 150));
}

TEST_F(Drops, DeathsFeedTheMissionEventsAndThePowerUpRoll) {
    // A sure drop: the enemy leaves a pickup, the boss (whose drops come at
    // its health thresholds) does not.
    LevelDefinition* def = &asset<LevelDefinition>("level01");
    // The chance set below counts only if the current level really uses this definition.
    ASSERT_EQ(config().GetLevelDefiniton(value("currentLevel").Value, false), def);
    ASSERT_FALSE(def->powerupPool.empty());
    def->enemyPowerupDropChance = 1;
    // This enemy drops no money, so the pickup roll must not depend on a coin drop.
    game().enemyManager->onEnemyDied(spawn(false, false));
    game().enemyManager->onEnemyDied(spawn(true));
    EXPECT_EQ(log.count("enemyKilled"), 1);
    EXPECT_EQ(log.count("bossKilled"), 1);
    EXPECT_EQ(game().powerUpManager->pickupsSpawned, 1);
}

TEST_F(Drops, GemsAreCreditedAtOnce) {
    std::vector<GemDropData> gems;
    events().onGemDropEnemyEvent->RegisterAction([&](const GemDropData& d) { gems.push_back(d); });
    value("gems").SetValue(1);
    // The counter goes from 1 to 4 within this call; unlike run coins, gems need no collect event.
    game().EnemyDropGems(spawn(false));
    EXPECT_EQ(value("gems").Value, 4);
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0].gemAmount, 3);
    EXPECT_EQ(gems[0].value, 3);
}

TEST_F(Drops, RunCoinsReachTheBalanceOnlyThroughTheCollectEvent) {
    game().enemyManager->onEnemyDied(spawn(false));
    EXPECT_EQ(value("coins").Value, 0);
    // Until this event the 13 coins (9 * 1.5, truncated) exist only in the run counter. The
    // payload is added as given, so the -3 for energy below lowers it.
    events().addCoinFromUIEvent->Raise(value("coinsRun").Value);
    events().addGemFromUIEvent->Raise(2);
    events().addEnergyFromUIEvent->Raise(-3);
    EXPECT_EQ(value("coins").Value, 13);
    EXPECT_EQ(value("gems").Value, 2);
    EXPECT_EQ(value("energy").Value, 27);
    relaunch();
    EXPECT_EQ(value("coins").Value, 13);
}

// Valid indexes run from 0 to 9. A request for 10 is logged as an error and leaves the stored
// index at 3.
TEST_F(Run, HeroChangeSetsUpTheHeroAndStoresTheIndex) {
    events().onCharacterChangeRequest->Raise(3);
    EXPECT_EQ(game().player->currentSkin(), 3);
    EXPECT_EQ(value("currentViking").Value, 3);
    eng::LogCapture capture;
    events().onCharacterChangeRequest->Raise(10);  // the table has 10 heroes
    EXPECT_EQ(value("currentViking").Value, 3);
    EXPECT_TRUE(capture.contains(eng::LogLevel::Error, "no hero with index 10"));
}

TEST_F(Run, AHeroUpgradeIsPassedOnToTheMissions) {
    events().onVikingUpgrade->Raise();
    EXPECT_EQ(log.count("heroUpgraded"), 1);
}

}  // namespace
}  // namespace rs::testing
