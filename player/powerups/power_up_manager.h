#pragma once
// The run's power-ups: drop rolls for killed enemies and bosses, the pickups
// on the ground, activation, the timers of the active ones (on scaled time, so
// they crawl in slow motion and stand still while the run is stopped), and the
// answers the weapons and the coin drops ask for.
#include <functional>
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "player/powerups/power_up_data.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace rs {

class Assets;
class Config;
class IntVariable;
class LevelDefinition;
class PowerUpScript;
class PowerupEvent;

class PowerUpManager : public eng::ComponentT<PowerUpManager> {
public:
    eng::Ref<eng::SceneObject> powerupPrefab;  // pickup template
    eng::Transform* spawnParent = nullptr;     // where pickups are made before the map takes them
    Assets* assets = nullptr;
    IntVariable* currentLevel = nullptr;
    Config* config = nullptr;
    eng::Ref<eng::SceneObject> bigHammerPrefab;
    std::vector<PowerUpData*> activePowerups;
    std::vector<eng::Ref<PowerUpScript>> spawnedPowerups;
    std::function<bool()> canSpawnPowerup;
    // Asks for a power-up to be activated (the magnet offer's request).
    PowerupEvent* activationRequest = nullptr;

    // Session counters for the automation report.
    int pickupsSpawned = 0;
    int pickupsTaken = 0;

    // True when a draw in [0, 1] wins against the chance: a draw equal to the
    // chance still wins, so a chance of 0 pays out on a draw of exactly 0.
    static bool DropRollWins(float draw, float chance) { return !(draw > chance); }

    void OnEnemyDeathPowerupSpawn(EnemyScript& enemy);
    void OnBossPowerupSpawn(float x, float y);
    void SpawnPowerup(PowerUpData& powerup, float x, float y);
    void ActivatePowerup(PowerUpData& powerup);
    // A pickup touched by the hero.
    void TakePickup(PowerUpScript& pickup);
    void ClearSpawnedPowerups();
    void ResetAll();
    void GiveRevivePowerup();

    int GetShootingLinesBouns() const;
    int GetGoldMulBonus() const;
    int GetDamageMulBonus() const;
    bool IsPiercing() const;
    bool IsFrost() const;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    const LevelDefinition* currentDefinition() const;
    // A uniformly chosen member of the level's pool; null for an empty pool.
    PowerUpData* pickFromPool();
    void activate(PowerUpData& powerup, float time);
    void forget(const PowerUpScript& pickup);

    uint32_t requestId_ = 0;
};

}  // namespace rs
