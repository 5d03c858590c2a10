#pragma once
// The hissy cats: phase 1 an outward fan that opens from the middle toward
// both edges, phase 2 a wall of cats across one of the four slots.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class HissyCatsScript : public eng::ComponentT<HissyCatsScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr int kFanShots = 7;
    static constexpr float kFanCone = 90;
    static constexpr float kFanStep = 0.1f;
    static constexpr float kWallScale = 1;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* catWall = nullptr;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Attack();
    // The order the outward fan takes its slots in: ceil(n/2), floor(n/2),
    // then one further out each way, until the lower side has passed 0.
    static int OutwardSlot(int shot, int n);
    static int OutwardShotCount(int n);

private:
    bool Phase1(float t);
    bool Phase2(float t);
    eng::Task outwardFan(eng::Vec3 from, float center);
};

}  // namespace rs
