#pragma once
// The armless dragon: phase 1 one aimed fireball, phase 2 a wide downward
// fan of eight flames. Both wait for the hero in reach below it.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class ArmlessDragonScript : public eng::ComponentT<ArmlessDragonScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr int kP2Shots = 8;
    static constexpr float kP2Cone = 270;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    const eng::SceneObject* P1Bullet = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* P2Bullet = nullptr;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> playerScript;
    int currentShootingPhase = 1;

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
