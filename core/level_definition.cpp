/*
 * Fills a level definition from its JSON fields, with fallbacks for numbers, flags and vectors,
 * then corrects the wave count in onLoad, which relies on read having already set isBossLevel and
 * numberOfWaves.
 */
#include "core/level_definition.h"

#include "core/asset_refs.h"

namespace rs {

void LevelDefinition::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    startingLevel = eng::jsonGet<int>(f, "startingLevel", 0);
    biome = readAssetRef<Biome>(f, "biome", db, n);
    glowColorIndex = eng::jsonGet<int>(f, "glowColorIndex", 0);
    isBossLevel = eng::jsonGet<bool>(f, "isBossLevel", false);
    numberOfWaves = eng::jsonGet<int>(f, "numberOfWaves", 1);
    enemiesPerWave = readVec2(f, "enemiesPerWave", {0, 0});
    timeBetweenWaves = readVec2(f, "timeBetweenWaves", {0, 0});
    enemies = readStringList(f, "enemies");
    enemyPowerupDropChance = eng::jsonGet<float>(f, "enemyPowerupDropChance", 0.3f);
    powerupPool = readAssetRefList<PowerUpData>(f, "powerupPool", db, n);
    // The literal 2 repeats kDefaultBaseHealth, so the two must change together.
    baseHealth = eng::jsonGet<int>(f, "baseHealth", 2);
    spawnChests = eng::jsonGet<bool>(f, "spawnChests", false);
    chestSpawnTimeRange = readVec2(f, "chestSpawnTimeRange", {0, 0});
    spawnBarrels = eng::jsonGet<bool>(f, "spawnBarrels", false);
    barrelsSpawnTimeRange = readVec2(f, "barrelsSpawnTimeRange", {0, 0});
    isInfiniteLevel = eng::jsonGet<bool>(f, "isInfiniteLevel", false);
    baseHealthFormula = readAssetRef<FormulaRangeCollection>(f, "baseHealthFormula", db, n);
    infiniteEnemyPool = readStringList(f, "infiniteEnemyPool");
}

// Overrides whatever was authored: a boss level with numberOfWaves 5 ends up with 1, while a
// normal level keeps its 5.
void LevelDefinition::onLoad(eng::AssetContext&) {
    if (isBossLevel) numberOfWaves = 1;
}

}  // namespace rs
