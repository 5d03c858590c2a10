#pragma once
// Odin: phase 1 an aimed fan of six, phase 2 a near-full ring of ten pointing
// down. Both are thrown by the same "attack" clip; the clip's event checks
// which phase asked for it.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class OdinScript : public eng::ComponentT<OdinScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 2;
    static constexpr int kDefaultBulletCount = 6;
    static constexpr float kDefaultConeAngle = 90;
    static constexpr float kDefaultP1BulletSpeed = 3;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr float kDefaultP2BulletSpeed = 3;
    static constexpr int kRingShots = 10;
    static constexpr float kRingAngle = 330;
    static constexpr eng::Vec2 kSummonGap{0.1f, 0.5f};

    float shootingCadency = kDefaultShootingCadency;
    int bulletCount = kDefaultBulletCount;
    float coneAngle = kDefaultConeAngle;
    float p1BulletSpeed = kDefaultP1BulletSpeed;
    float p2Cadency = kDefaultP2Cadency;
    float p2BulletSpeed = kDefaultP2BulletSpeed;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    int currentPhaseShooting = 1;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Shoot();
    // The summon list; only animation data starts it ("SpawnEnemies").
    void SpawnEnemies();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
