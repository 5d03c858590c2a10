/*
 * Turns a level's JSON into checked fields. read() passes plain numbers through a reader with a
 * default and limits, [min, max] pairs through readRange, and references through the asset
 * database. onLoad() then settles the wave count of a boss level, so the authored count is not
 * final until it has run.
 */
#include "core/level_definition.h"

#include "core/asset_refs.h"
#include "engine/services/data_check.h"
#include "engine/services/format.h"

namespace rs {

namespace {

// A [min, max] range within [lo, hi], min not above max.
eng::Vec2 readRange(const eng::Json& f, const char* key, eng::Vec2 def, float lo, float hi) {
    const eng::Vec2 v = readVec2(f, key, def);
    // Checking x against lo, y against hi and x against y bounds both ends. Within 0..1000, [3, 5]
    // passes, [5, 3] fails the last test and [-1, 5] the first.
    if (v.x >= lo && v.y <= hi && v.x <= v.y) return v;
    eng::dataIssue(key, "a [min, max] range within " + eng::formatGeneral(lo) + ".." + eng::formatGeneral(hi),
                   eng::describeJson(f[key]));
    // A bad pair is replaced as a whole, not clamped, so one wrong end also discards the other.
    return def;
}

constexpr int kMaxWaves = 100000;  // the infinite level has thousands
constexpr float kMaxEnemiesPerWave = 1000;
constexpr float kMaxSeconds = 3600;

}  // namespace

void LevelDefinition::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    const eng::DataReader in(f);
    startingLevel = in.get<int>("startingLevel", 0, 0, 1'000'000);
    biome = readAssetRef<Biome>(f, "biome", db, n);
    glowColorIndex = in.get<int>("glowColorIndex", 0, 0, 64);
    isBossLevel = eng::jsonGet<bool>(f, "isBossLevel", false);
    numberOfWaves = in.get<int>("numberOfWaves", 1, 0, kMaxWaves);
    enemiesPerWave = readRange(f, "enemiesPerWave", {0, 0}, 0, kMaxEnemiesPerWave);
    timeBetweenWaves = readRange(f, "timeBetweenWaves", {0, 0}, 0, kMaxSeconds);
    enemies = readStringList(f, "enemies");
    enemyPowerupDropChance = in.get<float>("enemyPowerupDropChance", 0.3f, 0.0f, 1.0f);
    powerupPool = readAssetRefList<PowerUpData>(f, "powerupPool", db, n);
    // The default 2 repeats kDefaultBaseHealth, so change both together.
    baseHealth = in.get<int>("baseHealth", 2, 0, 1'000'000'000);
    spawnChests = eng::jsonGet<bool>(f, "spawnChests", false);
    chestSpawnTimeRange = readRange(f, "chestSpawnTimeRange", {0, 0}, 0, kMaxSeconds);
    spawnBarrels = eng::jsonGet<bool>(f, "spawnBarrels", false);
    barrelsSpawnTimeRange = readRange(f, "barrelsSpawnTimeRange", {0, 0}, 0, kMaxSeconds);
    isInfiniteLevel = eng::jsonGet<bool>(f, "isInfiniteLevel", false);
    baseHealthFormula = readAssetRef<FormulaRangeCollection>(f, "baseHealthFormula", db, n);
    infiniteEnemyPool = readStringList(f, "infiniteEnemyPool");
}

void LevelDefinition::onLoad(eng::AssetContext&) {
    // An authored count of 12 becomes 1 here.
    if (isBossLevel) numberOfWaves = 1;
}

}  // namespace rs
