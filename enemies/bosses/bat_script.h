#pragma once
// The giant bat never shoots: phase 1 sends a wall of bats down one slot of
// the left part of the field, phase 2 three walls with one slot left open.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class BatScript : public eng::ComponentT<BatScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr float kWallScale = 0.7f;

    const eng::SceneObject* batWall = nullptr;
    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    float p2Cadency = kDefaultP2Cadency;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> playerScript;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
