#pragma once
// The penguin: phase 1 a downward spray that alternates six shots over 90
// degrees and seven over 95, phase 2 calls a meteor onto the field.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class PinguinScript : public eng::ComponentT<PinguinScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr int kDefaultBulletCount = 6;
    static constexpr float kDefaultConeAngle = 90;
    static constexpr float kDefaultP2Cadency = 5;
    static constexpr float kOddExtraCone = 5;
    static constexpr eng::Vec2 kMeteorX{-3, 3};
    static constexpr eng::Vec2 kMeteorY{1, 7};

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    int bulletCount = kDefaultBulletCount;
    float coneAngle = kDefaultConeAngle;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* meteorPrefab = nullptr;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    bool oddShoot = false;
    int shootCount = 0;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Shoot();
    virtual void ShootMeteor();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
