#pragma once
// Bouboule, a boulder of a beast that leaps: phase 1 shakes two rocks loose
// onto the lower field and jumps, phase 2 calls a meteor and jumps. While it
// is in the air it cannot be hit; each landing shakes the ground.
#include "enemies/bosses/boss_enemy_script.h"

namespace eng {
class Collider2D;
}

namespace rs {

class BoubouleScript : public eng::ComponentT<BoubouleScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 2;
    static constexpr float kDefaultP2Cadency = 3;
    static constexpr eng::Vec2 kRocksX{-3, 3};
    static constexpr eng::Vec2 kRocksY{-3, 1.5f};
    static constexpr eng::Vec2 kMeteorX{-3, 3};
    static constexpr eng::Vec2 kMeteorY{1, 7};
    static constexpr float kRocksLeadSeconds = 1.5f;
    static constexpr float kMeteorLeadSeconds = 1;
    static constexpr float kLandShakeTime = 0.1f;
    static constexpr float kLandShakeStrength = 0.2f;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    const eng::SceneObject* rocksPrefab = nullptr;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* meteorPrefab = nullptr;
    eng::Ref<PlayerScript> playerScript;
    eng::Ref<NewEnemyManager> enemyManager;
    eng::Ref<eng::Collider2D> sphereCollider;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    // A landing: hittable again, and the ground shakes.
    void Land();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    eng::Task rocksThenJump();
    eng::Task meteorThenJump();
    void setColliderOn(bool on);
};

}  // namespace rs
