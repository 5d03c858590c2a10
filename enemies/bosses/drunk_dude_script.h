#pragma once
// The drunk dude staggers across the top of the field: phase 1 tosses a
// flaming jug that falls like a meteor, phase 2 rolls a big barrel onto the
// ground from his cart.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_sway.h"

namespace rs {

class MapEntityManager;

class DrunkDudeScript : public eng::ComponentT<DrunkDudeScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 10;
    static constexpr float kDefaultP2Cadency = 1;
    static constexpr eng::Vec2 kMeteorX{-3, 3};
    static constexpr eng::Vec2 kMeteorY{1, 7};
    static constexpr float kShakeTime = 0.1f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr float kBarrelScale = 1.5f;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    const eng::SceneObject* barrelPrefab = nullptr;  // the barrel it rolls; the map's own when unset
    eng::Ref<eng::SceneObject> spawnPos;
    float p2Cadency = kDefaultP2Cadency;
    const eng::SceneObject* meteorPrefab = nullptr;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<MapEntityManager> entityMan;
    eng::Ref<PlayerScript> player;
    BossSway moveSequence;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void ThrowJug();
    void RollBarrel();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
