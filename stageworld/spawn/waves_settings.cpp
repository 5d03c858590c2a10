/*
 * Loads the wave tables from JSON and draws enemy, obstacle and wave types from them by weight.
 * The typed draws hand their lists to the shared template, which sums the positive weights, gets a
 * number from weightedDraw and walks the list until the running sum passes it.
 */
#include "stageworld/spawn/waves_settings.h"

#include "engine/services/random.h"

namespace sw {

using eng::jsonGet;

int weightedDraw(int, long long total, eng::Random& random) {
    // Nothing to weigh: the caller takes the first entry.
    if (total <= 0 || total > 0x7FFFFFFF) return -1;
    // The check above makes the narrowing lossless. The result must stay below total, or the walk
    // would run past the last weight.
    return random.range(0, int(total));
}

int weightedIndex(const std::vector<int>& weights, eng::Random& random) {
    return weightedIndexOf(weights, [](int w) { return w; }, random);
}

int EnemyDifficultyLevel::GetRandomEnemyType(eng::Random& random) const {
    // Weights 5, 0, 3 total 8: draws 0 to 4 pick entry 0 and 5 to 7 pick entry 2, so the zero
    // weight is passed over. The result is the entry's enemy number, not its position.
    int i = weightedIndexOf(enemies, [](const EnemyDifficulty& e) { return e.weight; }, random);
    return i < 0 ? -1 : enemies[size_t(i)].enemy;
}

int ObstacleDifficultyLevel::GetRandomObstacleType(eng::Random& random) const {
    int i = weightedIndexOf(obstacles, [](const ObstacleDifficulty& o) { return o.weight; }, random);
    return i < 0 ? -1 : obstacles[size_t(i)].obstacle;
}

int WaveTypeLevel::GetRandomType(eng::Random& random) const {
    // The order here is the return code: 0 for obstacle, 1 for enemy. Two zero weights give 0.
    const std::vector<int> w{obstacleWeight, enemyWeight};
    return weightedIndex(w, random);
}

// A list is replaced only when its key holds an array; otherwise the present one stays.
void WavesSettings::read(const eng::Json& j) {
    if (!j.is_object()) return;
    if (auto it = j.find("enemiesDifficulties"); it != j.end() && it->is_array()) {
        enemiesDifficulties.clear();
        for (const eng::Json& level : *it) {
            EnemyDifficultyLevel l;
            if (level.is_array())
                for (const eng::Json& e : level)
                    l.enemies.push_back({jsonGet(e, "weight", 0), jsonGet(e, "enemy", 0)});
            // A level that is not an array still adds an empty entry, so later levels keep their
            // positions.
            enemiesDifficulties.push_back(std::move(l));
        }
    }
    if (auto it = j.find("obstaclesDifficulties"); it != j.end() && it->is_array()) {
        obstaclesDifficulties.clear();
        for (const eng::Json& level : *it) {
            ObstacleDifficultyLevel l;
            if (level.is_array())
                for (const eng::Json& e : level)
                    l.obstacles.push_back({jsonGet(e, "weight", 0), jsonGet(e, "obstacle", 0)});
            obstaclesDifficulties.push_back(std::move(l));
        }
    }
    if (auto it = j.find("waveTypeLevels"); it != j.end() && it->is_array()) {
        waveTypeLevels.clear();
        for (const eng::Json& e : *it)
            waveTypeLevels.push_back({jsonGet(e, "obstacleWeight", 0), jsonGet(e, "enemyWeight", 0)});
    }
    if (auto it = j.find("obstacleChanceLevels"); it != j.end() && it->is_array()) {
        obstacleChanceLevels.clear();
        for (const eng::Json& e : *it) obstacleChanceLevels.push_back(e.is_number_integer() ? e.get<int>() : 0);
    }
    baseWaveLength = jsonGet(j, "baseWaveLength", baseWaveLength);
    waveLengthPerLevel = jsonGet(j, "waveLengthPerLevel", waveLengthPerLevel);
    baseWavesBeforeBoss = jsonGet(j, "baseWavesBeforeBoss", baseWavesBeforeBoss);
    wavesBeforeBossPerLevel = jsonGet(j, "wavesBeforeBossPerLevel", wavesBeforeBossPerLevel);
}

}  // namespace sw
