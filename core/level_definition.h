#pragma once
// One level, or a run of levels from startingLevel up to the next
// definition's start: landscape, waves, enemies, drops and enemy health.
#include <string>
#include <vector>

#include "core/formula_range_collection.h"
#include "player/powerups/power_up_data.h"
#include "engine/assets/asset.h"
#include "engine/math/vec.h"
#include "map/biome.h"

namespace rs {

class LevelDefinition : public eng::Asset {
public:
    static constexpr int kDefaultBaseHealth = 2;

    int startingLevel = 0;
    Biome* biome = nullptr;
    int glowColorIndex = 0;
    bool isBossLevel = false;
    int numberOfWaves = 1;  // forced to 1 on a boss level when loaded
    eng::Vec2 enemiesPerWave{0, 0};
    eng::Vec2 timeBetweenWaves{0, 0};
    std::vector<std::string> enemies;  // template names; on a boss level the first is the boss
    float enemyPowerupDropChance = 0.3f;
    std::vector<PowerUpData*> powerupPool;
    int baseHealth = kDefaultBaseHealth;
    bool spawnChests = false;
    eng::Vec2 chestSpawnTimeRange{0, 0};
    bool spawnBarrels = false;
    eng::Vec2 barrelsSpawnTimeRange{0, 0};
    bool isInfiniteLevel = false;
    FormulaRangeCollection* baseHealthFormula = nullptr;
    std::vector<std::string> infiniteEnemyPool;  // template names

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext& ctx) override;
};

}  // namespace rs
