#pragma once
// The axe troll: a plain boss. Phase 1 throws one aimed axe-shot, phase 2 a
// swept fan of three at the hero; every shot shakes the hand (heavy buzz).
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class AxeTrollScript : public eng::ComponentT<AxeTrollScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 2;
    static constexpr float kDefaultP2Cadency = 3;
    static constexpr int kDefaultP2BulletCount = 3;
    static constexpr float kDefaultP2ConeAngle = 75;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    float p2Cadency = kDefaultP2Cadency;
    int p2BulletCount = kDefaultP2BulletCount;
    float p2ConeAngle = kDefaultP2ConeAngle;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<PlayerScript> playerScript;
    eng::Ref<NewEnemyManager> enemyManager;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    int targetPhase = 1;  // which phase's attack the clip will land

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Attack();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    void OnShot(eng::SceneObject& shot);
};

}  // namespace rs
