#pragma once
// The wave director: runs the enemy side of one level. It reads the current
// level's definition, starts waves one after another, creates one enemy at a
// time from the level's templates, keeps the list of enemies that still count
// as alive, keeps the level progress up to date, passes every enemy death on
// to its subscribers and tells the run controller when the level is won. On a
// boss level the single wave is the boss. Enemies are created from templates
// and destroyed, never pooled.
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class AppData;
class Config;
class EnemyScript;
class GameManager;
class IntVariable;
class LevelDefinition;

class NewEnemyManager : public eng::ComponentT<NewEnemyManager> {
public:
    static constexpr float kDefaultSpawnY = 10;
    static constexpr float kRespawnJitterY = 0.5f;    // randomizeY offset, either way
    static constexpr float kKillAllStepSeconds = 0.07f;
    static constexpr float kKillAllPauseSeconds = 1;
    static constexpr float kBossPowerupGapSeconds = 1;
    static constexpr float kBossPowerupHalfWidth = 3;
    static constexpr float kHammerBossShare = 0.5f;   // of a boss's max health
    static constexpr float kBossVibrationMul = 3;

    eng::Ref<eng::SceneObject> enemySpawnParent;
    eng::Ref<eng::SceneObject> bossPositionParent;
    AppData* appData = nullptr;
    IntVariable* currentLevel = nullptr;
    bool isSpawning = false;
    eng::Ref<GameManager> gm;  // found among the parents when created, unless set
    const LevelDefinition* currentLevelDef = nullptr;
    float enemySpawnY = kDefaultSpawnY;
    eng::Vec3 enemySpawnYRange{-3, 3, 0};  // x and y: the horizontal bounds of the spawn line
    int enemiesInWaveLeft = 0;
    int enemiesInWaveTotal = 0;
    int wavesLeft = 0;
    int wavesDone = -1;
    float timeToNextEnemy = 0;
    float timeToNextWave = 0;
    eng::Signal<EnemyScript&> onEnemyDied;
    std::vector<eng::Ref<EnemyScript>> aliveEnemies;
    std::function<bool()> isTimerPaused;

    // Since launch, for reports.
    int enemiesSpawned = 0;
    int enemiesKilled = 0;

    void ResetState();
    // True when the current level is a boss level.
    bool StartSpawn();
    void StopSpawn() { isSpawning = false; }
    void ClearEnemies() { ClearEnemies(true); }
    void ClearEnemies(bool withBoss);
    void KillAllEnemies();
    void HammerHitAllEnemies();
    EnemyScript* SpawnNormalEnemy(const eng::SceneObject* enemyTemplate);
    EnemyScript* SpawnNormalEnemy(const eng::SceneObject* enemyTemplate, float x, float y);
    EnemyScript* SpawnNormalEnemy(const eng::SceneObject* enemyTemplate, float normalizedPos);
    void SpawnNextNormalEnemy();
    // A random template of the level's list (the infinite pool when an
    // infinite level lists none); null when there is none.
    const eng::SceneObject* GetNextEnemy();
    bool IsAnyEnemyAlive() const;
    bool AllEnemiesCleared() const;
    float GetLevelProgress() const;
    void ResetEnemiesPos();
    void ResetEnemyPos(EnemyScript& entity, bool randomizeY, bool randomizeX);
    bool IsBossLevel() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    const Config* config() const;
    void NextWave();
    EnemyScript* SpawnBossEnemy();
    EnemyScript* place(const eng::SceneObject& enemyTemplate, eng::Vec3 at);
    void OnEnemyDiedInternal(EnemyScript& enemy);
    void UpdateProgress(bool raiseOnly);
    float spawnX();
    eng::Task killAllSequence();
    eng::Task bossPowerupDrop();
    // Forced damage of `share` of its max health to each listed enemy.
    void hitFirstListed();
};

}  // namespace rs
