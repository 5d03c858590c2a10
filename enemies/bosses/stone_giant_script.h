#pragma once
// The stone giant: phase 1 a swept fan of three at the hero from its fist,
// phase 2 a great downward spray of twenty from its chest that makes the next
// phase wait. Both shake the ground.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class StoneGiantScript : public eng::ComponentT<StoneGiantScript, BossEnemyScript> {
public:
    static constexpr int kDefaultP1BulletCount = 3;
    static constexpr float kDefaultP1ConeAngle = 45;
    static constexpr int kDefaultP2BulletCount = 20;
    static constexpr float kP2Cone = 270;
    static constexpr float kPhase2Delay = 4;
    static constexpr float kP1ShakeTime = 0.1f;
    static constexpr float kP1ShakeStrength = 0.2f;
    static constexpr float kP2ShakeTime = 0.2f;
    static constexpr float kP2ShakeStrength = 0.3f;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = 0;                 // set on the template
    eng::Ref<eng::SceneObject> p1ShootPos;
    int p1BulletCount = kDefaultP1BulletCount;
    float p1ConeAngle = kDefaultP1ConeAngle;
    float p2Cadency = 0;                 // set on the template
    eng::Ref<eng::SceneObject> p2ShootPos;
    int p2BulletCount = kDefaultP2BulletCount;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<PlayerScript> playerScript;
    float delay = 0;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void ShootFan();
    void ShootSpray();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
