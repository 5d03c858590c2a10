#pragma once
// Barrels and chests on the ground: created on their own random timers while
// the run is spawning, removed when they reach the exit below the play area,
// and every chest broken open is reported (the run controller drops coins
// for it). Neither counts for the waves. A boss may ask for a barrel at a
// point.
#include <string>

#include "enemies/enemy_script.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class Config;
class IntVariable;
class LevelDefinition;

class MapEntityManager : public eng::ComponentT<MapEntityManager> {
public:
    static constexpr float kDefaultSpawnY = 10;
    static constexpr float kSpawnHalfWidth = 3;     // x uniform in [-3, 3]
    static constexpr float kIdleWaitSeconds = 1;    // loop wait while no level is loaded

    float spawnY = kDefaultSpawnY;
    std::string barrelPrefab;  // enemy templates
    std::string chestPrefab;
    eng::Ref<eng::SceneObject> barrelSpawnParent;
    eng::Ref<eng::SceneObject> chestSpawnParent;
    IntVariable* currentLevel = nullptr;
    Config* config = nullptr;
    bool isSpawning = false;
    const LevelDefinition* currentLevelDef = nullptr;  // loaded at the last reset
    eng::Signal<EnemyScript&> onChestDestroyed;

    // Since launch, for reports.
    int barrelsSpawned = 0;
    int barrelsDestroyed = 0;  // killed, not scrolled out
    int chestsSpawned = 0;
    int chestsDestroyed = 0;   // broken open (the ones reported)

    void ResetState();
    void StartSpawn() { isSpawning = true; }
    void StopSpawn() { isSpawning = false; }
    // Destroys every barrel and chest, last created first.
    void ClearAll();
    // At a random x on the spawn line.
    EnemyScript* SpawnBarrel();
    // A boss's request may name a barrel of its own instead of the map's.
    EnemyScript* SpawnBarrel(float x, float y, const eng::SceneObject* prefab = nullptr);
    void SpawnChest();

    void onCreate() override;
    void onStart() override;

private:
    eng::Task barrelLoop();
    eng::Task chestLoop();
    float nextWait(eng::Vec2 range);
    eng::SceneObject* spawn(const std::string& prefab, eng::SceneObject* parent, eng::Vec3 at);
};

}  // namespace rs
