#pragma once
// The great cat: phase 1 spits a quick string of aimed shots, phase 2 one
// heavy slow ball. Both wait until the hero is in reach below it.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class CatScript : public eng::ComponentT<CatScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr int kDefaultBulletCount = 5;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr float kShotGap = 0.1f;

    float shootingCadency = kDefaultShootingCadency;
    int bulletCount = kDefaultBulletCount;
    float phase1bulletSpeed = 3;  // set on the template
    const eng::SceneObject* phase1bullet = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    float phase2bulletSpeed = 3;  // set on the template
    const eng::SceneObject* phase2bullet = nullptr;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    int currentPhaseShoot = 1;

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
