#pragma once
// How a stage's waves are made: enemy and obstacle tables by wave level
// (drawn by weight), the obstacle chance, and how the wave count and length
// grow with the saved stage level.
#include <vector>

#include "engine/services/json.h"

namespace eng {
class Random;
}

namespace sw {

struct EnemyDifficulty {
    int weight = 0;
    int enemy = 0;  // index into the template table's enemies
};
struct ObstacleDifficulty {
    int weight = 0;
    int obstacle = 0;  // index into the template table's obstacles
};

// Index of an entry drawn by weight: an entry of weight w comes w times in
// the total. One entry is returned as is; with nothing to weigh (no entries,
// or every weight 0) the first entry.
int weightedIndex(const std::vector<int>& weights, eng::Random& random);
// The same over any list, reading each entry's weight with `weightOf`.
template <class T, class W>
int weightedIndexOf(const std::vector<T>& entries, W weightOf, eng::Random& random);

struct EnemyDifficultyLevel {
    std::vector<EnemyDifficulty> enemies;
    // -1 when the level holds no entry.
    int GetRandomEnemyType(eng::Random& random) const;
};
struct ObstacleDifficultyLevel {
    std::vector<ObstacleDifficulty> obstacles;
    int GetRandomObstacleType(eng::Random& random) const;
};
struct WaveTypeLevel {
    int obstacleWeight = 0;
    int enemyWeight = 0;
    int GetRandomType(eng::Random& random) const;  // 0 obstacle, 1 enemy
};

int weightedDraw(int count, long long total, eng::Random& random);

template <class T, class W>
int weightedIndexOf(const std::vector<T>& entries, W weightOf, eng::Random& random) {
    if (entries.size() <= 1) return entries.empty() ? -1 : 0;
    long long total = 0;
    for (const T& e : entries) total += weightOf(e) > 0 ? weightOf(e) : 0;
    int r = weightedDraw(int(entries.size()), total, random);
    if (r < 0) return 0;
    long long c = 0;
    for (size_t j = 0; j < entries.size(); ++j) {
        c += weightOf(entries[j]) > 0 ? weightOf(entries[j]) : 0;
        if (r < c) return int(j);
    }
    return int(entries.size()) - 1;
}

struct WavesSettings {
    std::vector<EnemyDifficultyLevel> enemiesDifficulties;
    std::vector<ObstacleDifficultyLevel> obstaclesDifficulties;
    std::vector<WaveTypeLevel> waveTypeLevels;
    std::vector<int> obstacleChanceLevels;
    int baseWaveLength = 12;
    float waveLengthPerLevel = 0.2f;
    int baseWavesBeforeBoss = 6;
    float wavesBeforeBossPerLevel = 0.2f;

    void read(const eng::Json& j);
};

}  // namespace sw
