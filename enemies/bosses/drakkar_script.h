#pragma once
// The drakkar, a longship that sways across the top of the field: phase 1
// lands its crew from the deck, phase 2 a swept downward fan of six from the
// prow once the hero is in reach.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_sway.h"

namespace rs {

class DrakkarScript : public eng::ComponentT<DrakkarScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 10;
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr int kDefaultBulletCount = 6;
    static constexpr float kDefaultConeAngle = 90;
    static constexpr eng::Vec2 kSummonGap{0.15f, 0.3f};

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    std::vector<eng::Ref<eng::SceneObject>> spawnPos;
    std::vector<SpawnedEnemy> spawnedEnemies;
    float shootingCadency = kDefaultShootingCadency;
    int bulletCount = kDefaultBulletCount;
    float coneAngle = kDefaultConeAngle;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    BossSway moveSequence;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void Shoot();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
