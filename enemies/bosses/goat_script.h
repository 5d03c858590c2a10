#pragma once
// The mountain goat: phase 1 butts the ice so a block crashes down near the
// bottom of the field, phase 2 a wall of goats charging in one slot.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class GoatScript : public eng::ComponentT<GoatScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr eng::Vec2 kDropX{-3, 3};
    static constexpr eng::Vec2 kDropY{0, 3};
    static constexpr float kShakeTime = 0.1f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr float kWallScale = 1;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    const eng::SceneObject* iceCubePrefab = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* goatWall = nullptr;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void DropIce();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
