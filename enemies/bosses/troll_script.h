/*
 * Holds the troll's tuning values and the state that passes between its phase checks and its
 * attack.
 */
#pragma once
// The troll: phase 1 hurls a barrel somewhere on the field, phase 2 three
// quick aimed rocks. Every throw shakes the ground.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class TrollScript : public eng::ComponentT<TrollScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 2;
    static constexpr float kDefaultP2Cadency = 3;
    static constexpr eng::Vec2 kDropX{-3, 3};
    static constexpr eng::Vec2 kDropY{1, 7};
    static constexpr int kSeriesShots = 3;
    static constexpr float kSeriesGap = 0.1f;
    static constexpr float kShakeTime = 0.2f;
    static constexpr float kShakeStrength = 0.3f;

    float p1Cadency = kDefaultP1Cadency;
    // A plain pointer that this class never frees; it stays null until ReadFields has run.
    const eng::SceneObject* barrelPrefab = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<PlayerScript> playerScript;
    eng::Ref<NewEnemyManager> enemyManager;
    // Each phase check writes it and Attack reads it: 1 drops the barrel, anything else fires the
    // series. Starting at 1 means an Attack before any phase check would drop the barrel.
    int currentPhaseAttack = 1;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Attack();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
