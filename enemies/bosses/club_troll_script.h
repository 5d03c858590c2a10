#pragma once
// The club troll: phase 1 smashes the ground and sends a rock crashing down
// somewhere on the field ("Attack_Spe"), phase 2 a swept downward fan of six.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class ClubTrollScript : public eng::ComponentT<ClubTrollScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 2;
    static constexpr float kDefaultP2Cadency = 3;
    static constexpr eng::Vec2 kDropX{-3, 3};
    static constexpr eng::Vec2 kDropY{1, 7};
    static constexpr float kShakeTime = 0.1f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kFanShots = 6;
    static constexpr float kFanCone = 90;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    const eng::SceneObject* rocksPrefab = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<PlayerScript> playerScript;
    eng::Ref<NewEnemyManager> enemyManager;
    eng::Ref<ShootingEnemy> shootingEnemyScript;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void ThrowRock();
    void ShootFan();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
