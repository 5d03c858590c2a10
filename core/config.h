#pragma once
// The tuning of the live game: level lookup, energy, revive protection, menu
// unlock levels, coin balance and loose values for offers, trades and revives.
// Defaults are those of a new asset; shipped values come from data/config.json.
#include <vector>

#include "core/level_definition.h"
#include "player/powerups/power_up_data.h"
#include "progression/upgrade_data.h"
#include "engine/assets/asset.h"
#include "engine/math/vec.h"

namespace rs {

class Config : public eng::Asset {
public:
    // Bounds of authored amounts (coins, energy), factors and level numbers.
    static constexpr int kMaxAmount = 1'000'000'000;
    static constexpr float kMaxFactor = 1'000'000.0f;
    static constexpr int kMaxLevel = 1'000'000;
    struct LevelsConfig {
        eng::Vec2 delayBetweenEnemies{1, 2};
        LevelDefinition* levelOverride = nullptr;  // set: every normal lookup answers it
        std::vector<LevelDefinition*> levelDefinitions;  // ascending startingLevel
        LevelDefinition* infiniteLevelDefinition = nullptr;
    };
    struct EnergyConfig {
        float secondsPerEnergyPoint = 120;
        int energyCostPerRun = 5;
        int limitEnergyOfflineGain = 50;
        int defaultEnergyOfferRV = 6;
    };
    struct PlayerConfig {
        PowerUpData* revivePowerup = nullptr;
        float revivePowerupTime = 5;
    };
    struct TutorialConfig {
        int LevelShowShopVipButtons = 4;
        int LevelShowSettings = 1;
        int LevelShowDailyEarnings = 1;
        int LevelShowVikings = 1;
        int LevelShowUpgrade = 4;
        int LevelShowBtnInfinite = 50;
        int LevelFTUEfreeRevive = 5;
    };
    struct BalanceConfig {
        UpgradeData* coinValueUprade = nullptr;
        int dailyMissionsLevelUnlock = 5;
        float bossCoinDropMul = 0;
        float chestCoinDropMul = 0;
        float enemyCoinDropMul = 0;

        // The coin-value upgrade's value table, accumulated to its level; 1
        // when no upgrade or table is authored.
        float GetCoinValue() const;
        float GetEnemyDrop() const { return GetCoinValue() * enemyCoinDropMul; }
        float GetChestDrop() const { return GetCoinValue() * chestCoinDropMul; }
    };

    LevelsConfig levelConfig;
    EnergyConfig energyConfig;
    PlayerConfig playerConfig;
    TutorialConfig tutorialConfig;
    BalanceConfig balance;
    float timeToFinishLvlAfterEnemiesDead = 3;
    int defaultCoinOfferRVLowBound = 2500;
    int defaultCoinOfferRV = 3000;
    int defaultCoinOfferRVHighBound = 4000;
    int magnetOfferCost = 5;
    float gainWheelSlider = 0.25f;
    float ratioGemToEnergy = 2;
    float ratioGemToCoin = 30;
    int revivesPerRun = 3;

    // During an infinite run: the infinite level. Else the override unless
    // skipped, else the last definition starting at or below `level`; null
    // when the first already starts above it.
    const LevelDefinition* GetLevelDefiniton(int level, bool skipOverride) const;
    // The level number stops advancing here: one definition per level.
    bool IsLastLevel(int index) const { return index >= static_cast<int>(levelConfig.levelDefinitions.size()); }
    bool HasLevel(int index) const { return static_cast<int>(levelConfig.levelDefinitions.size()) >= index; }

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
